/*
 * Declares the link between one restaurant and the objects that draw it, together with the last
 * values written to the panel, which spare it needless updates.
 */
#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <vector>

namespace zanto {

class BlockData;
class ChefController;
class Restaurant;
class SkyController;

// Keeps one block of the strip in step with its restaurant: building, sky, figures and panel.
class VisualRestaurantController : public TacoBase {
public:
    void ChangeState(LandscapeState state);
    void UpdateVisuals();
    void DoSetActive(bool header, bool wakeUP, bool purchase);
    void SetupLegacyWindow();

    // The panel's texts
    void UpdateInfo(bool updatedByTick);
    void RefreshLevel();
    void RefreshGlobalBonusPercentage();
    void RefreshHappiness();

    // This and m_SkyController must be set before OnCreate, which otherwise disables the
    // component.
    Restaurant* m_Restaurant = nullptr;
    SkyController* m_SkyController = nullptr;
    BlockData* m_BlockData = nullptr;
    Image* m_Image = nullptr;
    std::vector<ChefController*> m_ChefControllers;
    std::vector<ChefController*> m_ChefPrestigeControllers;
    std::vector<Image*> m_Windows;
    std::vector<Image*> m_PrestigeWindows;
    // Optional: null means there is no such window, and SetupLegacyWindow then does nothing.
    Image* m_LegacyWindow = nullptr;

    LandscapeState m_CurState = LandscapeState::EARLY;

protected:
    void OnCreate() override;

private:
    int BuildingKind() const;
    Sprite BuildingSprite() const;
    void ShowForSale();
    void SendFiguresToSleep();
    void WakeFigures();

    // Starts at -1 so that the first refresh of an ordinary level differs and is written.
    short m_LastLevel = -1;
    float m_LastBonus = -1;
    float m_CurBonus = -1;
};

} // namespace zanto
