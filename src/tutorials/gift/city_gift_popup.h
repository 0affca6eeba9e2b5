#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

class CityGift;
class MapToXibalba;

// Unwraps a lesson's gift before the guide explains it. It grants nothing, and leaves its layer open for the guide.
class CityGiftPopup : public BasePopup {
public:
    void SetCanvasVisibleIn(float delay, GiftType giftID);
    void SetCanvasVisible(bool visible);
    void NextButtonCLick();
    void ForceQuit() override;

    Canvas* m_CityGiftCanvas = nullptr;
    Raycaster* m_Raycaster = nullptr; // optional
    MapToXibalba* m_MapToXibalba = nullptr;
    CityGift* m_CityGift = nullptr;
    Label* m_Txt_NextBtn = nullptr;
    Label* m_Txt_Description = nullptr;
    Button* m_NextBtn = nullptr;

private:
    Routine WaitNShowPopup(float delay);
    void ShowPopup();
    void InitializePopup();
    Routine SwitchToResult(float delay);
    void ShowNextButton(bool show);
    void SetGiftDescription();
    void ClosingPopupProcedure();

    int m_Scene = 0; // presses of the button since the pop-up was shown
    GiftType m_GiftType = GiftType::none;
};

} // namespace zanto
