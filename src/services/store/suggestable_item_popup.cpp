/*
 * Decides whether a reported moment in the game earns an offer of a permanent item, and shows that
 * offer on the middle pop-up layer. A report first passes IsTheMoment, which turns down owned
 * items and keeps the counts; SuggestItem then opens an empty panel and fills it once the panel's
 * delay is over. The chosen item stays in m_SuggestedItem from then on, so the texts, the pictures
 * and the purchase agree. However the offer ends, SuccessClosePopup stops the looping jingle and
 * hides the contents.
 */
#include "services/store/suggestable_item_popup.h"

#include "core/audio/audio_manager.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/fiesta/fiesta_manager.h"
#include "services/store/premium_item.h"
#include "services/store/premium_store_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

// Kept for the whole launch, through scene reloads.
struct SuggestionCounters {
    int m_TappersThisRound = 0;
    int m_ChilisThisRound = 0;
    int m_SuertesThisRound = 0;
    bool m_ResetFirstClick = true; // the seed talisman has not been suggested yet
};

// Counts one report, and answers whether it completes a round.
bool CompletesRound(int& counter, int period)
{
    // The counter runs from 0 to period - 1. With a period of 3 it goes 1, 2, 0, and the third
    // report answers true; a period of 1 answers true each time, and 0 would divide by zero.
    counter = (counter + 1) % period;
    return counter == 0;
}

} // namespace

void SuggestableItemPopup::TrySuggestItem(PremiumItemType itemID, double dAux, bool bAux)
{
    if (!IsTheMoment(itemID, dAux, bAux))
        return;
    // The tappers are a ladder with one counter: the rung above the owned one is offered.
    const int rung = itemID == PremiumItemType::TacoTap ? GameData::Instance->m_TacoTapLevel : 0;
    // The sum needs the tapper entries to follow TacoTap in ladder order: level 0 offers TacoTap
    // itself, level 1 the next entry, level 3 the entry three places on. Other items get rung 0
    // and stay as reported.
    SuggestItem(static_cast<PremiumItemType>(Index(itemID) + std::clamp(rung, 0, TopTacoTapLevel)));
}

bool SuggestableItemPopup::IsTheMoment(PremiumItemType reported, double price, bool flag) const
{
    const GameData& game = *GameData::Instance;
    // The method is const, yet asking it moves these counters, so it must be called once per
    // report.
    auto& counters = Lasting<SuggestionCounters>();
    const bool onFiesta = FiestaManager::Instance->m_OnFiesta;

    switch (reported) {
    case PremiumItemType::TacoCloner:
        // Every level-up that leaves the next one out of reach, uncounted.
        return !game.m_TacoClonerActivated && TutorialManager::Instance->ChefsUnlocked() && !game.CanAfford(price);
    case PremiumItemType::TacoTap:
        // CompletesRound stands last on purpose: while everything is owned, or before the free
        // tapper's tutorial is far enough, a report is turned down without being counted.
        return !(game.m_TacoTapLevel >= TopTacoTapLevel && game.m_AutoTapActivated)
            && SaveDataManager::Instance->GetFreeTacoTapperTUTOEnd()
            >= Index(TUTOFreeTacoTapper::LocalStage::Deactivate)
            && CompletesRound(counters.m_TappersThisRound, m_TapsForTacoTapper);
    case PremiumItemType::ChiliCoinCloner:
        // Once the day's chili coins reach their maximum, each report brings the offer and the
        // counter stands still. Below it, every third report does with the default period.
        return !game.m_ChiliClonerActivated
            && (game.m_PremiumCoinThisDay >= game.MaxChilicoinPerDay()
                || CompletesRound(counters.m_ChilisThisRound, m_ChilisForChiliC));
    case PremiumItemType::TalismanPinata:
        // No counter of its own: the running total of opened piñatas decides, so a period of 5
        // offers at 5, 10 and 15.
        return !game.m_TalismanPinataActivated && !onFiesta && game.m_NormalPinatasOpened % m_PinatasForPinataT == 0;
    case PremiumItemType::TalismanSuerte:
        if (game.m_TalismanZantaSuertePlusActivated || onFiesta)
            return false;
        // With a period of 3 the counter is set to 2, and the call below turns it to 0 and answers
        // true. Good events have to fill the round one by one.
        if (const bool goodEvent = flag; !goodEvent)
            counters.m_SuertesThisRound = m_SuertesForSuerteT - 1; // bad luck ends the round at once
        return CompletesRound(counters.m_SuertesThisRound, m_SuertesForSuerteT);
    case PremiumItemType::TalismanSeed:
        // The flag is spent by the first report that finds the talisman not owned, so later ones
        // in the same launch bring nothing. An owned talisman leaves it unspent.
        return !game.m_TalismanPlanetSeedActivated && std::exchange(counters.m_ResetFirstClick, false);
    default: return false;
    }
}

void SuggestableItemPopup::SuggestItem(PremiumItemType itemID)
{
    // Drops an offer that is still opening or already on show; otherwise its timer could show
    // contents in the middle of the new opening.
    ForceQuit();
    PopUpManager::Instance->HideContentsOn(PopUpLayer::Mid);
    const float delay =
        PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px630, PopUpColor::Color0, PopUpLayer::Mid, true);
    m_SuggestedItem = itemID;
    m_Opening = After(delay, [this] { ShowPopupContents(); });
}

void SuggestableItemPopup::ShowPopupContents()
{
    UpdatePanelInfo();
    AudioManager::Instance->LoopSFXSpecific(SFXID::ItemPrize0);
    DisplayPopup(true);
    UIOverlayManager::Instance->SetUIObstruction(false);
}

void SuggestableItemPopup::UpdatePanelInfo()
{
    const PremiumItem& entry = *PremiumStoreManager::Instance->m_PremiumItems[Index(m_SuggestedItem)];
    m_ItemIcon->sprite = SpriteResources::Instance->m_PremiumItems[m_SuggestedItem];
    m_ItemIcon->SetNaturalSize();
    m_ItemHeader->sprite = SpriteResources::Instance->m_PremiumItemsHeaders[m_SuggestedItem];
    m_ItemTitle->SetText(LanguageData::GetLanguage("StoreItems", entry.m_LanguageSubgroup));
    m_PurchaseDescription->SetText(LanguageData::GetLanguage("SuggestableItems", EnumName(m_SuggestedItem)));
}

void SuggestableItemPopup::DisplayPopup(bool show)
{
    m_Shown = show;
    ShowCanvas(m_CanvasFreeTacoTapperPopup, m_RayCaster, show);
    if (show) {
        m_ItemIconAnimator->Play();
        m_ItemParticles->Play();
    } else {
        m_ItemParticles->StopAndClear();
    }
}

void SuggestableItemPopup::TryPurchase()
{
    // Closed first, so the jingle and the layer are given up before the grant celebrates. Closing
    // does not touch m_SuggestedItem, which still names the item below.
    ClosePopup();
    PremiumStoreManager::Instance->ApplyTransactionComplete(EnumName(m_SuggestedItem));
}

void SuggestableItemPopup::ClosePopup()
{
    SuccessClosePopup();
    PopUpManager::Instance->TryHidePopup(PopUpLayer::Mid, true);
}

void SuggestableItemPopup::SuccessClosePopup()
{
    AudioManager::Instance->StopSFXLoop();
    DisplayPopup(false);
}

void SuggestableItemPopup::ForceQuit()
{
    // Covers the gap between opening the panel and showing its contents: m_Shown is still false
    // then, and only the timer has to be stopped.
    m_Opening.Stop();
    if (m_Shown)
        SuccessClosePopup();
}

// When another pop-up takes the layer only the canvas is switched off, and the jingle must not play on without it.
void SuggestableItemPopup::OnFrame(float /*dt*/)
{
    if (m_Shown && !m_CanvasFreeTacoTapperPopup->IsEnabled())
        SuccessClosePopup();
}

} // namespace zanto
