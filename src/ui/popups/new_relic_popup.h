#pragma once

#include "ui/popups/base_popup.h"

#include <string>

namespace zanto {

// The cross-promotion: first an invitation to try another game, then, on a later return, a relic as thanks.
class NewRelicPopup : public BasePopup {
public:
    // The stored stages of the promotion.
    static constexpr int Unknown = 0;
    static constexpr int Offered = 1;
    static constexpr int Accepted = 2;

    Routine SetCanvasVisibleIn(float secs);
    void SetCanvasVisible(bool show);
    void SetupBtnLayer(bool layer0);
    void ThankButtonClick();
    void GoForItClick();
    void CloseButtonClick();
    void ForceQuit() override { SetCanvasVisible(false); }

    Canvas* m_PPCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Button* m_CloseBtn = nullptr;
    Button* m_ThankBtn = nullptr;
    Button* m_GoForItBtn = nullptr;
    Label* m_CloseTxt = nullptr;
    Label* m_ThankTxt = nullptr;
    Label* m_GoForItTxt = nullptr;
    Label* m_MessageTxt = nullptr;
    std::string m_StorePageURL; // empty: nothing is opened
};

} // namespace zanto
