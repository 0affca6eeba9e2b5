/*
 * Declares the overlay's controller, which holds the scene objects of the list and the state that
 * ties purchases, redraws and slides together. Initialize has to run before the rows are drawn,
 * since it sets m_CarnesUnlocked from the saved levels.
 */
#pragma once

#include "core/base/taco_base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zanto {

class CarneButtonData;
class TacoLegacyAnimController;
class UICenterOnChildVert;

// The carne overlay: a list with a row per recipe, under the totals.
class UICarneManager : public TacoBase, public Single<UICarneManager> {
public:
    void Initialize();

    // Refreshing. Opening the overlay does not do this by itself.
    void UpdateCarneIcons();
    void UpdateHighlightFrames();
    // Besides writing the totals, this ends a refresh and lets Upgrade accept taps again.
    void LoadCarneData();

    void Upgrade(int carne);

    // Called by the overlay machine.
    void OpeningOverlay();
    void OverlayUpAnimFinished();
    void ClosingOverlay(bool tryPlayParticles);

    void EnableScroll(bool enable);
    void ResetOverlaySlider();
    void SyncOverlayAnimations(bool up, bool tryDisplayParticle);
    Routine CenterToCarne(int carne, std::uint8_t key);
    // Switches the overlay off after a delay, unless it has been opened again by then.
    Routine TryHideOverlay();

    // The lines of a row's description.
    std::string GetCarneLevelStr(int carne) const;
    std::string GetCarneCurTPDStr(int carne) const;
    std::string GetCarneNextTPDStr(int carne) const;

    std::vector<Canvas*> m_OverlayCanvases;
    std::vector<Raycaster*> m_GraphRays;
    // Indexed by carne number; the front row must exist when the overlay opens.
    std::vector<CarneButtonData*> m_ButtonsData;
    Node* m_TPD_Holder = nullptr;
    Image* m_SunPower_Holder = nullptr;
    Label* m_Header_TPD = nullptr;
    Label* m_Title_TotalTPD = nullptr;
    Label* m_TotalTPD = nullptr;
    Label* m_Title_SunPower = nullptr;
    Label* m_SunPower = nullptr;
    Node* m_SliderMovilCanvasRect = nullptr;
    float m_SliderInitialPosY = 136;
    TacoLegacyAnimController* m_SliderAnimator = nullptr;
    Camera* m_SliderCamera = nullptr;
    ParticleSystem* m_UpgradeParticles = nullptr;
    ParticleSystem* m_TacoUpgradeParticles = nullptr;
    UICenterOnChildVert* m_CenterOnChild = nullptr;

    bool m_Initialized = false;
    bool m_OverlayDisplayed = false;
    // The carne on offer: those below it are owned. Reaches MAXCARNES when nothing is left to buy.
    int m_CarnesUnlocked = 1;
    bool M_CarneWasUpgraded = false;

private:
    void AdoptNewCarne();
    void ReportLastRecipe() const;
    void ShowSunPower();
    void HideSunPower();

    bool m_UpgradingCarne = true;
    // May wrap from 255 to 0, as it is only compared for equality.
    std::uint8_t m_CurKey = 0;
};

} // namespace zanto
