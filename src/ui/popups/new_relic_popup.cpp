/*
 * Shows one of two faces of the same pop-up, chosen by the promotion stage that GameData reports.
 * The invitation offers accept and later; the thanks stage offers a single button that leads to
 * the inventory.
 */
#include "ui/popups/new_relic_popup.h"

#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "platform/links.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine NewRelicPopup::SetCanvasVisibleIn(float secs)
{
    co_await Seconds(secs);
    SetCanvasVisible(true);
}

void NewRelicPopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_PPCanvas, m_GraphRay, show);

    // This runs on hiding as well as on showing. At any other stage the canvas has already been
    // switched, but the texts and buttons stay as they were.
    const int stage = GameData::Instance->GreenLightToDisplayLastRelic();
    if (stage != Offered && stage != Accepted)
        return;
    const bool inviting = stage == Offered;
    SetupBtnLayer(inviting);
    m_CloseTxt->SetText(inviting ? LanguageData::GetLanguage("Label", "later") : "");
    m_ThankTxt->SetText(inviting ? LanguageData::GetLanguage("Button", "accept") : "");
    m_GoForItTxt->SetText(inviting ? "" : LanguageData::GetLanguage("Button", "goto"));
    m_MessageTxt->SetText(LanguageData::GetLanguage("MiscPopups", inviting ? "vh_relic0" : "vh_relic1"));
}

void NewRelicPopup::SetupBtnLayer(bool layer0)
{
    m_CloseBtn->GetNode().SetActive(layer0);
    m_ThankBtn->GetNode().SetActive(layer0);
    m_GoForItBtn->GetNode().SetActive(!layer0);
}

void NewRelicPopup::ThankButtonClick()
{
    CloseButtonClick();
    // Stored only after closing, because hiding refreshes the texts: with the stage already at
    // Accepted, the closing invitation would switch to its thanks face.
    GameData::Instance->SetGreenLightToDisplayLastRelic(Accepted);
    platform::Links().Open(m_StorePageURL);
}

void NewRelicPopup::GoForItClick()
{
    CloseButtonClick();
    UIInventoryManager::Instance->PurchaseRelicForced(RelicType::VHRelic);
    // The overlay manager drops a request made during a transition, so the relic call before this
    // one does not depend on the inventory opening.
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Inventory);
    UIInventoryManager::Instance->SetUpPermissionLevel(PermissionLevel::Relics_Taco);
}

void NewRelicPopup::CloseButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
