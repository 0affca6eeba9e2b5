/*
 * Draws the entries that are bought once, by comparing each item's type with the flags and levels
 * in GameData. ShowOwned is the common step: it swaps the price for an active mark and locks the
 * button. The tapper entries form a ladder in which the first one turns into a switch after
 * purchase, the next rung appears when the one below is owned, and the auto tapper follows the top
 * level.
 */
#include "services/store/permanent_items.h"

#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/store/premium_store_manager.h"
#include "services/store/store_look.h"

namespace zanto {
namespace {

constexpr int AutoTapRung = 4;

struct Talisman {
    PremiumItemType type;
    const char* offer;
    bool GameData::*owned;
};

constexpr Talisman Talismans[] = {
    {PremiumItemType::TalismanPinata, "pinata_talisman", &GameData::m_TalismanPinataActivated},
    {PremiumItemType::TalismanSeed, "cosmic_talisman", &GameData::m_TalismanPlanetSeedActivated},
    {PremiumItemType::TalismanSuerte, "suerte_talisman", &GameData::m_TalismanZantaSuertePlusActivated},
};

} // namespace

void PermanentItem::SetAvailable(bool available)
{
    if (available)
        m_VisiblePurchaseBtn->sprite = m_OnSaleLook;
    else
        Wear(m_VisiblePurchaseBtn, StoreLook::Unavailable);
    PremiumItem::SetAvailable(available);
}

void PermanentItem::ShowOwned(bool owned)
{
    // The price is only cleared here, never written back, so an entry shown as not owned keeps
    // whatever price its labels hold.
    if (owned)
        ClearPrice();
    m_ItemBtnLabelExtra->SetText(owned ? LanguageData::GetLanguage("Button", "active") : "");
    SetAvailable(!owned);
}

void PermanentItem::ClearPrice()
{
    m_ItemBtnLabel->SetText("");
    m_ItemCost->SetText("");
}

bool PremiumClonerItem::FillData()
{
    const GameData& game = *GameData::Instance;
    m_ItemOffer->SetText(StoreText(m_DescriptionSubgroup));
    ShowOwned(m_Type == PremiumItemType::TacoCloner ? game.m_TacoClonerActivated : game.m_ChiliClonerActivated);
    return PremiumItem::FillData();
}

bool PremiumTalismanItem::FillData()
{
    const auto* talisman = std::ranges::find(Talismans, m_Type, &Talisman::type);
    const bool known = talisman != std::end(Talismans);
    if (known)
        m_ItemOffer->SetText(StoreText(talisman->offer));
    // A type that is not in the table counts as owned, which locks its button. The test also keeps
    // the end pointer from being read.
    ShowOwned(!known || GameData::Instance->*talisman->owned);
    return PremiumItem::FillData();
}

void TapperItem::SetVisible(bool visible)
{
    for (Label* label : {m_ItemName, m_ItemBtnLabel, m_ItemCost})
        label->SetEnabled(visible);
    if (!visible)
        m_ItemOffer->SetText("");
    PremiumItem::SetVisible(visible);
}

void TapperItem::Describe(int rung)
{
    m_ItemName->SetText(StoreText(fmt::format("TapperTitle{}", rung)));
    m_ItemOffer->SetText(StoreText(fmt::format("TapperDescrip{}", rung)));
    // Pictures must lie in rung order from TacoTap on: rung 1 uses TacoTap's own index, and rung 4
    // the one three places later.
    m_ItemIcon->sprite = SpriteResources::Instance->m_PremiumItems[Index(PremiumItemType::TacoTap) + rung - 1];
}

bool PremiumTacoTapItem::FillData()
{
    const int level = GameData::Instance->m_TacoTapLevel;
    if (m_Type == PremiumItemType::TacoTap) {
        SetMainTacoTapInfo(level);
        return true;
    }

    // The tapper types must follow each other in the enum. With level 1 owned, TacoTap2 gives rung
    // 2 and is shown, while TacoTap3 gives 3 and stays hidden.
    const int rung = Index(m_Type) - Index(PremiumItemType::TacoTap) + 1;
    const bool isNext = rung == level + 1;
    SetVisible(isNext);
    if (isNext) {
        Describe(rung);
        ShowOwned(false);
    }
    return isNext;
}

void PremiumTacoTapItem::SetMainTacoTapInfo(int status)
{
    // Level 0 is described as rung 1, the one for sale; from then on the entry describes the level
    // owned.
    Describe(std::clamp(status, 1, TopTacoTapLevel));
    if (status == 0) {
        ShowOwned(false);
        return;
    }
    // ShowOwned(true) would lock the button, but an owned tapper must stay clickable to be
    // switched on and off.
    ClearPrice();
    ToggleActiveText(GameData::Instance->m_TacoTapActivated);
}

void PremiumTacoTapItem::ToggleActiveText(bool active)
{
    m_ItemBtnLabelExtra->SetText(LanguageData::GetLanguage("Button", active ? "active" : "inactive"));
    if (active)
        m_VisiblePurchaseBtn->sprite = m_OnSaleLook;
    else
        Wear(m_VisiblePurchaseBtn, StoreLook::SwitchedOff);
}

void PremiumTacoTapItem::PurchaseClick()
{
    // Before the first purchase, and on the higher rungs, a click buys; on the first entry with a
    // level owned, it toggles.
    if (m_Type != PremiumItemType::TacoTap || GameData::Instance->m_TacoTapLevel == 0) {
        PremiumItem::PurchaseClick();
        return;
    }
    PremiumStoreManager::Instance->ToggleTacoTap();
    FillData();
}

bool PremiumAutoTapItem::FillData()
{
    const bool owned = GameData::Instance->m_AutoTapActivated;
    const bool shown = owned || GameData::Instance->m_TacoTapLevel == TopTacoTapLevel;
    Describe(AutoTapRung);
    ShowOwned(owned);
    // ShowOwned has just unlocked the button for anything not owned, so this must come after it to
    // lock an entry the player can't reach yet.
    SetAvailable(shown && !owned);
    // Hiding comes last because it clears the offer text that Describe has written.
    SetVisible(shown);
    return shown;
}

} // namespace zanto
