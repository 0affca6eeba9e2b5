#include "core/save/readed_data.h"

#include "core/base/stored_text.h"
#include "core/base/taco_base.h"
#include "core/save/save_entry.h"
#include "core/save/save_keys.h"
#include "engine/base/log.h"
#include "platform/prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace zanto {
namespace {

// A save string's entries, by kind. The same key may occur once in each kind.
class Collections {
public:
    bool Add(const SaveEntry& entry)
    {
        return m_Values.try_emplace({entry.key, entry.value.index()}, entry.value).second;
    }

    int GetInt(std::string_view key) const { return ReadFromCollection(key, 0); }
    float GetFloat(std::string_view key) const { return ReadFromCollection(key, 0.0f); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const
    {
        return ReadFromCollection(key, std::string(fallback));
    }

private:
    template <class T>
    T ReadFromCollection(std::string_view key, T fallback) const
    {
        const auto found = m_Values.find({std::string(key), platform::PrefValue(fallback).index()});
        return found == m_Values.end() ? fallback : std::get<T>(found->second);
    }

    std::map<std::pair<std::string, std::size_t>, platform::PrefValue> m_Values;
};

// Reads a key the way its field's type asks for.
template <class Source>
struct FieldReader {
    const Source& source;
    bool allAmountsRead = true;

    void operator()(SaveKey::Name key, int& field) const { field = source.GetInt(key); }
    void operator()(SaveKey::Name key, bool& field) const { field = source.GetInt(key) == 1; }
    void operator()(SaveKey::Name key, std::string& field) const { field = source.GetString(key); }

    void operator()(SaveKey::Name key, short& field) const
    {
        field = static_cast<short>(std::clamp<int>(source.GetInt(key), 0, std::numeric_limits<short>::max()));
    }

    void operator()(SaveKey::Name key, float& field) const
    {
        const float value = source.GetFloat(key);
        field = std::isfinite(value) ? value : 0;
    }

    void operator()(SaveKey::Name key, double& field)
    {
        const auto amount = TryParseDouble(source.GetString(key, "0"));
        allAmountsRead &= amount.has_value();
        field = std::max(amount.value_or(0), 0.0);
    }
};

// Writes a field's sound value over the stored one wherever the two differ: a value of the wrong type, damaged or out
// of range. The store then says what the game reads, and a later version or an export finds no damage in it. A key that
// is absent stays absent: its owner writes it when it has a value.
struct FieldMender {
    platform::PreferenceStore& prefs;

    void Keep(SaveKey::Name key, const platform::PrefValue& sound) const
    {
        const auto stored = prefs.All().find(key);
        if (stored == prefs.All().end() || stored->second == sound)
            return;
        Log::Warn("The save's {} was damaged or out of range; it is mended", key);
        prefs.Set(key, sound);
    }

    void operator()(SaveKey::Name key, int field) const { Keep(key, field); }
    void operator()(SaveKey::Name key, short field) const { Keep(key, int{field}); }
    void operator()(SaveKey::Name key, bool field) const { Keep(key, field ? 1 : 0); }
    void operator()(SaveKey::Name key, float field) const { Keep(key, field); }
    void operator()(SaveKey::Name, const std::string&) const { }

    void operator()(SaveKey::Name key, double field) const
    {
        // A text that reads as the same number is kept as it was written.
        const auto stored = prefs.All().find(key);
        const auto* text = stored == prefs.All().end() ? nullptr : std::get_if<std::string>(&stored->second);
        if (!text || TryParseDouble(*text) != field)
            Keep(key, ToStoredText(field));
    }
};

} // namespace

void ReadedData::ReadData()
{
    if (!ReadFields(platform::Prefs()))
        Log::Warn("The save holds an amount that is not a number; it counts as 0");
    const FieldMender mend{platform::Prefs()};
    VisitFields(mend);
}

bool ReadedData::ReadData(std::string_view source)
{
    Log::Info("Previewing the save string {}", source);
    Collections entries;
    for (const std::string& piece : Split(source, SaveEntry::Separator)) {
        const auto entry = SaveEntry::Parse(piece);
        if (!entry || !entries.Add(*entry))
            return false;
    }
    if (!ReadFields(entries))
        return false;
    Log::Info("The save string is sound");
    return true;
}

template <class Source>
bool ReadedData::ReadFields(const Source& source)
{
    FieldReader<Source> read{source};
    VisitFields(read);
    KeepInRange();
    return read.allAmountsRead;
}

template <class Visit>
void ReadedData::VisitFields(Visit& read)
{
    read(SaveKey::PremiumCoin, m_PremiumCoin);
    read(SaveKey::Medals, m_Medals);
    read(SaveKey::Tacos, m_Tacos);
    read(SaveKey::CosmicSeedsAmount, m_CosmicSeedsAmount);
    read(SaveKey::CosmicSeedsGenerated, m_CosmicSeedsGenerated);
    read(SaveKey::ChiliCoinThisDay, m_ChiliCoinThisDay);
    read(SaveKey::TacosThisReset, m_TacosThisReset);
    read(SaveKey::SwipesThisReset, m_SwipesThisReset);
    read(SaveKey::TacosAllTime, m_TacosAllTime);
    read(SaveKey::SwipesAllTime, m_SwipesAllTime);
    read(SaveKey::IngrUsedThisReset, m_IngrUsedThisReset);
    read(SaveKey::DropsCollectedThisReset, m_DropsCollectedThisReset);
    read(SaveKey::IngrUsedAllTime, m_IngrUsedAllTime);
    read(SaveKey::DropsCollectedAllTime, m_DropsCollectedAllTime);
    read(SaveKey::NormalPinatasOpened, m_NormalPinatasOpened);
    read(SaveKey::SuperPinatasOpened, m_SuperPinatasOpened);
    read(SaveKey::QuestsCompleted, m_QuestsCompleted);
    read(SaveKey::ZantaSuertesTriggered, m_ZantaSuertesTriggered);
    read(SaveKey::LuckyChanceTriggered, m_LuckyChanceTriggered);
    read(SaveKey::GameResets, m_GameResets);
    read(SaveKey::MaxBonusSalsaReached, m_MaxBonusSalsaReached);
    read(SaveKey::GlobalRestaurantCount, m_GlobalRestaurantCount);
    read(SaveKey::GlobalCarneCount, m_GlobalCarneCount);
    read(SaveKey::CheckoutTime, m_CheckOutTime);
    read(SaveKey::ThisDay, m_ThisDay);
    read(SaveKey::ThisYear, m_ThisYear);
    read(SaveKey::PlayedTime, m_PlayedTime);
    read(SaveKey::TacoLevel, m_TacoLevel);
    read(SaveKey::CurCarne, m_CurCarne);
    read(SaveKey::RestaurantCount, m_RestaurantCount);
    read(SaveKey::IngredientInvData, m_IngredientInvData);
    read(SaveKey::IngredientUnlockData, m_IngredientUnlockData);
    read(SaveKey::RelicInvData, m_RelicInvData);
    read(SaveKey::RelicUnlockData, m_RelicUnlockData);
    read(SaveKey::PinataStock, m_PinataStock);
    read(SaveKey::PinataTacos, m_TimeToNextPinata);
    read(SaveKey::MultiPinataPending, m_MultiPinataPending);
    read(SaveKey::EventBonus, m_EventBonus);
    read(SaveKey::FreeTacoTapperBonus, m_FreeTacoTapperBonus);
    read(SaveKey::WelcomePackItem, m_WelcomePackItem);
    read(SaveKey::IAPItemBought, m_IAPItemBought);
    read(SaveKey::TUTOMainMecs, m_TUTOMainMecs);
    read(SaveKey::TUTOPinata, m_TUTOPinata);
    read(SaveKey::TUTOEdit, m_TUTOEdit);
    read(SaveKey::TUTOChoza, m_TUTOChoza);
    read(SaveKey::TUTOPopupVideoAd, m_TUTOPopupVideoAd);
    read(SaveKey::TUTOPopupCityInfoBtn, m_TUTOPopupCityInfoBtn);
    read(SaveKey::TUTOIngredients, m_TUTOIngredients);
    read(SaveKey::TUTOHELPBlocks, m_TUTOHELPBlocks);
    read(SaveKey::TUTOHELPProbs, m_TUTOHELPProbs);
    read(SaveKey::TUTOExtraCarne, m_TUTOExtraCarne);
    read(SaveKey::TUTOZantaSuerte, m_TUTOZantaSuerte);
    read(SaveKey::TUTOMenu, m_TUTOMenu);
    read(SaveKey::TUTOStats, m_TUTOStats);
    read(SaveKey::TUTOAchievements, m_TUTOAchievements);
    read(SaveKey::TUTONotifPopup, m_TUTONotifPopup);
    read(SaveKey::TUTOGameReset, m_TUTOGameReset);
    read(SaveKey::TUTOChefs, m_TUTOChefs);
    read(SaveKey::TUTOZeroEnergy, m_TUTOZeroEnergy);
    read(SaveKey::TUTORelics, m_TUTORelics);
    read(SaveKey::TUTOPrestige, m_TUTOPrestige);
    read(SaveKey::TUTOMapPieces, m_TUTOMapPieces);
    read(SaveKey::TUTOGodStatue, m_TUTOGodStatue);
    read(SaveKey::TUTOFreeTacoTapper, m_TUTOFreeTacoTapper);
    read(SaveKey::TUTOResetRitual, m_TUTOResetRitual);
    read(SaveKey::LoyaltyCoins, m_LoyaltyCoins);
    read(SaveKey::LoyaltySlots, m_LoyaltySlots);
    read(SaveKey::LoyaltySlotsCoins, m_LoyaltySlotsCoins);
    read(SaveKey::LoyaltyTacosCoins, m_LoyaltyTacosCoins);
    read(SaveKey::LoyaltyRestaurants, m_LoyaltyRestaurants);
    read(SaveKey::LoyaltyCarnes, m_LoyaltyCarnes);
    read(SaveKey::LoyaltyTacos, m_LoyaltyTacos);
    read(SaveKey::LoyaltyEnabled, m_LoyaltyEnabled);
    read(SaveKey::Language, m_Language);
    read(SaveKey::UnmutedMusic, m_UnmutedMusic);
    read(SaveKey::UnmutedSounds, m_UnmutedSounds);
    read(SaveKey::PurpleAreaState, m_PurpleAreaState);
    read(SaveKey::Dummy, m_Dummy);
}

void ReadedData::KeepInRange()
{
    m_Tacos = std::clamp(m_Tacos, 0.0, TacoBase::MAXTACOS);
    // Amounts are never negative or endless, which their reading sees to.
    for (int* count :
         {&m_PremiumCoin, &m_Medals, &m_ChiliCoinThisDay, &m_IngrUsedThisReset, &m_DropsCollectedThisReset,
          &m_IngrUsedAllTime, &m_DropsCollectedAllTime, &m_NormalPinatasOpened, &m_SuperPinatasOpened,
          &m_QuestsCompleted, &m_ZantaSuertesTriggered, &m_LuckyChanceTriggered, &m_GameResets, &m_MultiPinataPending,
          &m_LoyaltyCoins, &m_LoyaltySlots, &m_LoyaltySlotsCoins, &m_LoyaltyTacosCoins})
        *count = std::max(*count, 0);
    m_CurCarne = std::min<short>(m_CurCarne, TacoBase::MAXCARNES - 1);
    for (int* restaurants : {&m_RestaurantCount, &m_GlobalRestaurantCount, &m_LoyaltyRestaurants})
        *restaurants = std::clamp(*restaurants, 0, TacoBase::RESTSIZE);
    for (int* carne : {&m_GlobalCarneCount, &m_LoyaltyCarnes})
        *carne = std::clamp(*carne, 0, TacoBase::MAXCARNES - 1);
}

} // namespace zanto
