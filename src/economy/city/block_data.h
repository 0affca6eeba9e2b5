#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <string>

namespace zanto {

class FlashingImage;
class TextMeshAnimated;

// The panel of texts and buttons under one restaurant of the strip.
class BlockData : public TacoBase {
public:
    // Buttons
    void RestaurantIconClick();
    void WakeUP();
    // Draws the eye to the wake-up button, when the player asked for a sleeping restaurant and is already at it.
    void NudgeWakeButton();

    // Sections
    void DisplayHeaders(bool show);
    void DisplayAwakeInfo(bool show);
    void DisplayButtonProfits(bool show);
    void DisplayButtonPurchase(bool show);
    void DisplayRestEditButton(bool show);
    // The slots' items fly as flags on the pedestal, so the panel has nothing of theirs to switch.
    void DisplaySalsaIcons(bool /*show*/) { }

    // Values
    void UpdateLevel(int lvl);
    void UpdateProductionPercentage(float prod, DorvoColor color);
    void UpdateHappiness(int value, InlineGraphID inlineID);

    int m_RestaurantID = 0;
    Label* m_RestNameTxt = nullptr;
    Label* m_RestLevel = nullptr;
    TextMeshAnimated* m_ProductionPercentage = nullptr;
    TextMeshAnimated* m_CurHappiness = nullptr;
    // The signboard and plaques behind those four.
    Node* m_HeaderArt = nullptr;

    // Each of the following labels sits on its section's button, and comes and goes with it.
    Label* m_WorkTimeHeader = nullptr;
    Label* m_CurWorkTime = nullptr;
    Label* m_EarningHeader = nullptr;
    Label* m_Earnings = nullptr;
    Button* m_InfoBtn = nullptr;

    Button* m_ButtonProfits = nullptr;
    Label* m_ButtonProfitsHeader = nullptr;
    Label* m_ButtonProfitsContent = nullptr;

    Button* m_PurchaseButton = nullptr;
    Label* m_PurchaseHeader = nullptr;
    Label* m_Cost = nullptr;

    Button* m_RestaurantButton = nullptr;
    Image* m_RestaurantIcon = nullptr;
    Image* m_UpgradeArrow = nullptr;
    FlashingImage* m_ArrowFlash = nullptr;

private:
    void WriteHeaders();

    std::string m_StrResName;
    std::string m_StrResLevel;
    std::string m_StrProductionPercentage;
    std::string m_StrCurHappiness;
    bool m_HeadersDisplayed = false;
};

} // namespace zanto
