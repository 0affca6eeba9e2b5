/*
 * Trades a first-format game for loyalty keys: what was bought and the taco balance are turned
 * into counts and coins, the store is wiped, and the results are written back. Everything must be
 * read and counted before the wipe. Once the current version is written, IsFirstFormatSave answers
 * false.
 */
#include "core/save/save_migration.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "engine/engine.h"
#include "platform/prefs.h"

#include <algorithm>
#include <cmath>

namespace zanto {
namespace {

using platform::Prefs;

struct BoughtSlots {
    int count = 0;
    int coins = 0;
};

BoughtSlots CountBoughtSlots(int restaurants)
{
    BoughtSlots bought;
    for (int restaurant = 0; restaurant < restaurants; ++restaurant) {
        for (int slot = 0; slot < Restaurant::SlotCount; ++slot) {
            // The key's presence alone marks a slot as bought. The slot comes before the
            // restaurant: slot 2 of restaurant 3 is "IngredientSlot23".
            if (!Prefs().HasKey(fmt::format("IngredientSlot{}{}", slot, restaurant)))
                continue;
            ++bought.count;
            bought.coins += CityBuilder::Instance->m_RestaurantRefs[restaurant]->m_SlotPrices[slot];
        }
    }
    return bought;
}

} // namespace

bool IsFirstFormatSave()
{
    return SaveDataManager::IsSaveCreated() && Prefs().GetInt(SaveKey::Version) != TacoBase::CURVERSION;
}

void ClearSaveNGiveLoyaltyBonuses()
{
    platform::PreferenceStore& prefs = Prefs();
    const std::string tacos = prefs.GetString("Tacos");
    const int coins = prefs.GetInt("PremiumCoin");
    // CountBoughtSlots indexes the city's restaurants up to this number, so a damaged count is
    // held within 0 to RESTSIZE.
    const int restaurants = std::clamp(prefs.GetInt("RestaurantCount"), 0, TacoBase::RESTSIZE);
    const int carnes = prefs.GetInt("TacoLevel");

    const BoughtSlots slots = CountBoughtSlots(restaurants);
    Log::Info("Slots: {} SlotsCoins:{}", slots.count, slots.coins);
    const int tacoCoins = TacosToChilicoins(tacos);
    Log::Info("Tacos made {} chilicoins", tacoCoins);

    prefs.DeleteAll();
    prefs.SetInt(SaveKey::LoyaltyCoins, coins);
    prefs.SetInt(SaveKey::LoyaltySlots, slots.count);
    prefs.SetInt(SaveKey::LoyaltySlotsCoins, slots.coins);
    prefs.SetString(SaveKey::LoyaltyTacos, tacos);
    prefs.SetInt(SaveKey::LoyaltyTacosCoins, tacoCoins);
    prefs.SetInt(SaveKey::LoyaltyRestaurants, restaurants);
    prefs.SetInt(SaveKey::LoyaltyCarnes, carnes);
    prefs.SetInt(SaveKey::LoyaltyEnabled, 1);
    SaveDataManager::Instance->SaveInstallDate();
    prefs.SetInt(SaveKey::Version, TacoBase::CURVERSION);
}

int TacosToChilicoins(std::string_view tacos)
{
    constexpr std::size_t shortestCounted = 10;
    constexpr float coinsPerTaco = 1e-8f;

    if (tacos.size() < shortestCounted)
        return 1;
    // Rounding up pays for a hundred million that has only begun: "2550000000" gives 25.5 and so
    // 26 coins. A negative balance gives 0.
    return std::max(SaturateToInt(std::ceil(ParseDouble(tacos) * coinsPerTaco)), 0);
}

} // namespace zanto
