#pragma once

#include "ui/popups/base_popup.h"

#include <string>

namespace zanto {

// Greets a returning player with what the city earned meanwhile, and asks whether a cross-promotion is running.
class WelcomePopup : public BasePopup {
public:
    void SetTexts(double offlineProd);
    Routine SetCanvasVisibleIn(float secs, bool visible);
    void SetCanvasVisible(bool show);
    void CheckForNewRelic();
    void OkButtonClick();
    void ForceQuit() override { SetCanvasVisible(false); }

    Canvas* m_WelcomeCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_OfflineProduction = nullptr;
    Image* m_WelcomeHeader = nullptr;
    Label* m_Greeting = nullptr;
    std::string m_RelicURL; // empty: nobody is asked
};

} // namespace zanto
