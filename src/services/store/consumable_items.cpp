/*
 * Fills the entries for packs and coin heaps from the managers' current values, writing the offer
 * text first and leaving the name to PremiumItem::FillData. The welcome pack reuses the basic
 * pack's text until the save marks it as finished, and then hides itself.
 */
#include "services/store/consumable_items.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_manager.h"

namespace zanto {

bool PremiumBasicPackItem::FillData()
{
    // The taco amount passes through TacosReceived, so this text goes stale when the cloner is
    // bought and must be filled again.
    m_ItemOffer->SetText(
        fmt::format("{}{} {}{}", GetInlineStr(InlineGraphID::CHILICOIN),
                    PremiumStoreManager::Instance->m_WelcomePackChilicoins, GetInlineStr(InlineGraphID::TACO),
                    To4DFormat(GameData::Instance->TacosReceived(UIStoreManager::Instance->GetBasicPackTacoAmount()))));
    return PremiumItem::FillData();
}

void PremiumWelcomePackItem::SetVisible(bool visible)
{
    if (!visible) {
        for (Label* label : {m_ItemName, m_ItemBtnLabel, m_ItemCost, m_ItemOffer})
            label->SetText("");
    }
    PremiumItem::SetVisible(visible);
}

bool PremiumWelcomePackItem::FillData()
{
    if (!SaveDataManager::Instance->GetWelcomePackStatus())
        return PremiumBasicPackItem::FillData();
    // Returning false tells the caller that the entry takes no place in the store.
    SetVisible(false);
    return false;
}

bool PremiumChilicoinItem::FillData()
{
    const int coins = PremiumStoreManager::Instance->m_ChilicoinsValues[m_ChilicoinID];
    m_ItemOffer->SetText(GetInlineStr(InlineGraphID::CHILICOIN_BIG) + std::to_string(coins));
    return PremiumItem::FillData();
}

} // namespace zanto
