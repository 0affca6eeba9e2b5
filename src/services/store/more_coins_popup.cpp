/*
 * Tells the player what is short and keeps the coin type and popup layer it was opened with. The
 * buttons rely on both: the layer decides how the popup is closed, and the type decides whether
 * the player goes to a store or gets a coin heap directly.
 */
#include "services/store/more_coins_popup.h"

#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

// The order must follow CoinType, whose index picks the text key.
constexpr std::array ShortageTexts{"morejalapenos", "moretacos", "ministore"}; // by CoinType

} // namespace

Routine MoreCoinsPopup::SetCanvasVisibleIn(float secs, bool visible, PopUpLayer layer, CoinType type)
{
    m_MoreCoinDescription->SetText(LanguageData::GetLanguage("CorePopups", ShortageTexts[Index(type)]));
    m_CurType = type;
    m_CurLayer = layer;
    // The canvas moves to its layer before the wait, so it is in place when it appears.
    m_MoreCoinsCanvas->layer = GameData::Instance->m_PopupLayerIDs[Index(layer)];
    co_await Seconds(secs);
    SetCanvasVisible(visible);
}

void MoreCoinsPopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_MoreCoinsCanvas, m_GraphRay, visible);
}

void MoreCoinsPopup::GoStoreButtonClick()
{
    // Closing leaves m_CurType untouched, so the choice below can still read it.
    CancelButtonClick();
    if (m_CurType == CoinType::MiniPremiumStore) {
        // This type skips the store and takes the first heap of chili coins at once.
        PremiumStoreManager::Instance->ApplyTransactionComplete(PremiumItemType::ChiliCoin0);
        return;
    }

    UIStoreManager& store = *UIStoreManager::Instance;
    if (m_CurType == CoinType::Tacos)
        store.DisplayBoostStore();
    else
        store.DisplayPremiumStore(true);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Store);
}

void MoreCoinsPopup::CancelButtonClick()
{
    SetCanvasVisible(false);
    if (m_CurLayer == PopUpLayer::Mid)
        PopUpManager::Instance->HidePopup(PopUpLayer::Mid, false);
    else
        PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
