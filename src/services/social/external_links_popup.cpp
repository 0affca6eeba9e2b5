/*
 * Shows the links screen. The address buttons hand an address to the platform and leave the popup
 * open, while the Reddit and credits buttons hide it and bring up another display.
 */
#include "services/social/external_links_popup.h"

#include "engine/draw/canvas.h"
#include "platform/links.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine ExternalLinksPopup::SetCanvasVisibleIn(float delay)
{
    co_await Seconds(delay);
    SetCanvasVisible(true);
}

void ExternalLinksPopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_Canvas, m_Raycaster, visible);
}

void ExternalLinksPopup::MoreGamesClick() const
{
    platform::Links().Open(m_Addresses.moreGames);
}

void ExternalLinksPopup::FacebookClick() const
{
    platform::Links().Open(m_Addresses.socialPage);
}

void ExternalLinksPopup::TwitterClick() const
{
    platform::Links().Open(m_Addresses.chatInvitation);
}

void ExternalLinksPopup::WebSiteClick() const
{
    platform::Links().Open(m_Addresses.webSite);
}

// The layer stays open for the advice to take over.
void ExternalLinksPopup::RedditClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->DisplayRedditAdvice();
}

void ExternalLinksPopup::CreditsClick()
{
    // Closes the popup and its layer before the credits overlay is asked for.
    CancelButtonClick();
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Credits);
}

void ExternalLinksPopup::CancelButtonClick()
{
    // Unlike RedditClick, this also gives up the popup layer, as no other popup takes it over.
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
