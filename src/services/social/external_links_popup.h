#pragma once

#include "services/social/outside_addresses.h"
#include "ui/popups/base_popup.h"

namespace zanto {

// The list of the game's pages on the web, with the credits at its end.
class ExternalLinksPopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float delay);
    void SetCanvasVisible(bool visible);
    void ForceQuit() override { SetCanvasVisible(false); }

    // Buttons
    void MoreGamesClick() const;
    void FacebookClick() const;
    void TwitterClick() const;
    void WebSiteClick() const;
    void RedditClick();
    void CreditsClick();
    void CancelButtonClick();

    OutsideAddresses m_Addresses;
    Canvas* m_Canvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
};

} // namespace zanto
