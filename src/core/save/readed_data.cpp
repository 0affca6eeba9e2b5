/*
 * Fills the plain copy of the save from the preference store or from a save string. Both ways walk
 * the same list in VisitFields with a FieldReader, after which KeepInRange bounds counts and
 * indexes. The store way forgives damage and then walks the list again with a FieldMender, which
 * writes corrected values back. The save string way first sorts the entries into Collections,
 * turns down broken or duplicate entries and unreadable amounts, and does not write to the store.
 */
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
    // Returns false and keeps the first value when the same key comes twice in one kind, which
    // makes ReadData turn the whole string down.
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
    // The fallback's type selects the kind to look in: 0 searches the ints, 0.0f the floats. A key
    // stored only under another kind therefore counts as absent, and std::get finds the type it
    // asks for, since the index in the map key is that of the value it holds.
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
    // Anything but 1 is false, so a stored 2 reads as false and FieldMender then writes 0 over it.
    void operator()(SaveKey::Name key, bool& field) const { field = source.GetInt(key) == 1; }
    void operator()(SaveKey::Name key, std::string& field) const { field = source.GetString(key); }

    void operator()(SaveKey::Name key, short& field) const
    {
        // The clamp has to come before the cast, which would turn 40000 into -25536. This way it
        // becomes 32767, and a negative number becomes 0.
        field = static_cast<short>(std::clamp<int>(source.GetInt(key), 0, std::numeric_limits<short>::max()));
    }

    void operator()(SaveKey::Name key, float& field) const
    {
        const float value = source.GetFloat(key);
        field = std::isfinite(value) ? value : 0;
    }

    void operator()(SaveKey::Name key, double& field)
    {
        // An absent key reads as "0" and is no damage. Text that is not a number gives 0 and
        // clears the flag, which later good amounts cannot set again. A negative amount such as -5
        // becomes 0 without clearing it, so a save string holding one is still accepted.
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
        // Variants of different kinds are never equal, so a value of the wrong type is replaced
        // even if its number looks right.
        const auto stored = prefs.All().find(key);
        if (stored == prefs.All().end() || stored->second == sound)
            return;
        Log::Warn("The save's {} was damaged or out of range; it is mended", key);
        prefs.Set(key, sound);
    }

    void operator()(SaveKey::Name key, int field) const { Keep(key, field); }
    // Shorts, like the bools below, are read with GetInt, so they are compared and written as
    // ints.
    void operator()(SaveKey::Name key, short field) const { Keep(key, int{field}); }
    void operator()(SaveKey::Name key, bool field) const { Keep(key, field ? 1 : 0); }
    void operator()(SaveKey::Name key, float field) const { Keep(key, field); }
    // Texts pass unchanged, since nothing here knows their format.
    void operator()(SaveKey::Name, const std::string&) const { }

    void operator()(SaveKey::Name key, double field) const
    {
        // A text that reads as the same number is kept as it was written.
        const auto stored = prefs.All().find(key);
        const auto* text = stored == prefs.All().end() ? nullptr : std::get_if<std::string>(&stored->second);
        // An unreadable text gives an empty optional, which never equals a number, so it is
        // replaced. A stored "1500.0" equals a field of 1500 and stays, even if ToStoredText would
        // write it differently. A stored "-5" differs from the 0 it was read as and is
        // overwritten.
        if (!text || TryParseDouble(*text) != field)
            Keep(key, ToStoredText(field));
    }
};

} // namespace

void ReadedData::ReadData()
{
    if (!ReadFields(platform::Prefs()))
        Log::Warn("The save holds an amount that is not a number; it counts as 0");
    // Comes after ReadFields, which has already bounded the fields, so that the bounded values are
    // the ones written back.
    const FieldMender mend{platform::Prefs()};
    VisitFields(mend);
}

bool ReadedData::ReadData(std::string_view source)
{
    Log::Info("Previewing the save string {}", source);
    Collections entries;
    for (const std::string& piece : Split(source, SaveEntry::Separator)) {
        const auto entry = SaveEntry::Parse(piece);
        // Entries are checked before a field is touched, so a false from here leaves the object as
        // it was.
        if (!entry || !entries.Add(*entry))
            return false;
    }
    // Here the fields are already overwritten when it fails, so after a false their contents must
    // not be used.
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

// One list serves reading and mending, and the field's type picks the overload. A new field needs
// one line here, and a type for which FieldReader has no overload will not compile.
template <class Visit>
void ReadedData::VisitFields(Visit& visit)
{
    visit(SaveKey::PremiumCoin, m_PremiumCoin);
    visit(SaveKey::Medals, m_Medals);
    visit(SaveKey::Tacos, m_Tacos);
    visit(SaveKey::CosmicSeedsAmount, m_CosmicSeedsAmount);
    visit(SaveKey::CosmicSeedsGenerated, m_CosmicSeedsGenerated);
    visit(SaveKey::ChiliCoinThisDay, m_ChiliCoinThisDay);
    visit(SaveKey::TacosThisReset, m_TacosThisReset);
    visit(SaveKey::SwipesThisReset, m_SwipesThisReset);
    visit(SaveKey::TacosAllTime, m_TacosAllTime);
    visit(SaveKey::SwipesAllTime, m_SwipesAllTime);
    visit(SaveKey::IngrUsedThisReset, m_IngrUsedThisReset);
    visit(SaveKey::DropsCollectedThisReset, m_DropsCollectedThisReset);
    visit(SaveKey::IngrUsedAllTime, m_IngrUsedAllTime);
    visit(SaveKey::DropsCollectedAllTime, m_DropsCollectedAllTime);
    visit(SaveKey::NormalPinatasOpened, m_NormalPinatasOpened);
    visit(SaveKey::SuperPinatasOpened, m_SuperPinatasOpened);
    visit(SaveKey::QuestsCompleted, m_QuestsCompleted);
    visit(SaveKey::ZantaSuertesTriggered, m_ZantaSuertesTriggered);
    visit(SaveKey::LuckyChanceTriggered, m_LuckyChanceTriggered);
    visit(SaveKey::GameResets, m_GameResets);
    visit(SaveKey::MaxBonusSalsaReached, m_MaxBonusSalsaReached);
    visit(SaveKey::GlobalRestaurantCount, m_GlobalRestaurantCount);
    visit(SaveKey::GlobalCarneCount, m_GlobalCarneCount);
    visit(SaveKey::CheckoutTime, m_CheckOutTime);
    visit(SaveKey::ThisDay, m_ThisDay);
    visit(SaveKey::ThisYear, m_ThisYear);
    visit(SaveKey::PlayedTime, m_PlayedTime);
    visit(SaveKey::TacoLevel, m_TacoLevel);
    visit(SaveKey::CurCarne, m_CurCarne);
    visit(SaveKey::RestaurantCount, m_RestaurantCount);
    visit(SaveKey::IngredientInvData, m_IngredientInvData);
    visit(SaveKey::IngredientUnlockData, m_IngredientUnlockData);
    visit(SaveKey::RelicInvData, m_RelicInvData);
    visit(SaveKey::RelicUnlockData, m_RelicUnlockData);
    visit(SaveKey::PinataStock, m_PinataStock);
    // The key's name differs from the field's; the value is read and mended as a float.
    visit(SaveKey::PinataTacos, m_TimeToNextPinata);
    visit(SaveKey::MultiPinataPending, m_MultiPinataPending);
    visit(SaveKey::EventBonus, m_EventBonus);
    visit(SaveKey::FreeTacoTapperBonus, m_FreeTacoTapperBonus);
    visit(SaveKey::WelcomePackItem, m_WelcomePackItem);
    visit(SaveKey::IAPItemBought, m_IAPItemBought);
    visit(SaveKey::TUTOMainMecs, m_TUTOMainMecs);
    visit(SaveKey::TUTOPinata, m_TUTOPinata);
    visit(SaveKey::TUTOEdit, m_TUTOEdit);
    visit(SaveKey::TUTOChoza, m_TUTOChoza);
    visit(SaveKey::TUTOPopupVideoAd, m_TUTOPopupVideoAd);
    visit(SaveKey::TUTOPopupCityInfoBtn, m_TUTOPopupCityInfoBtn);
    visit(SaveKey::TUTOIngredients, m_TUTOIngredients);
    visit(SaveKey::TUTOHELPBlocks, m_TUTOHELPBlocks);
    visit(SaveKey::TUTOHELPProbs, m_TUTOHELPProbs);
    visit(SaveKey::TUTOExtraCarne, m_TUTOExtraCarne);
    visit(SaveKey::TUTOZantaSuerte, m_TUTOZantaSuerte);
    visit(SaveKey::TUTOMenu, m_TUTOMenu);
    visit(SaveKey::TUTOStats, m_TUTOStats);
    visit(SaveKey::TUTOAchievements, m_TUTOAchievements);
    visit(SaveKey::TUTONotifPopup, m_TUTONotifPopup);
    visit(SaveKey::TUTOGameReset, m_TUTOGameReset);
    visit(SaveKey::TUTOChefs, m_TUTOChefs);
    visit(SaveKey::TUTOZeroEnergy, m_TUTOZeroEnergy);
    visit(SaveKey::TUTORelics, m_TUTORelics);
    visit(SaveKey::TUTOPrestige, m_TUTOPrestige);
    visit(SaveKey::TUTOMapPieces, m_TUTOMapPieces);
    visit(SaveKey::TUTOGodStatue, m_TUTOGodStatue);
    visit(SaveKey::TUTOFreeTacoTapper, m_TUTOFreeTacoTapper);
    visit(SaveKey::TUTOResetRitual, m_TUTOResetRitual);
    visit(SaveKey::LoyaltyCoins, m_LoyaltyCoins);
    visit(SaveKey::LoyaltySlots, m_LoyaltySlots);
    visit(SaveKey::LoyaltySlotsCoins, m_LoyaltySlotsCoins);
    visit(SaveKey::LoyaltyTacosCoins, m_LoyaltyTacosCoins);
    visit(SaveKey::LoyaltyRestaurants, m_LoyaltyRestaurants);
    visit(SaveKey::LoyaltyCarnes, m_LoyaltyCarnes);
    // Read as text, unlike the other taco amounts, so it is not checked as a number here;
    // SaveDataManager::GetLoyaltyTacos parses it.
    visit(SaveKey::LoyaltyTacos, m_LoyaltyTacos);
    visit(SaveKey::LoyaltyEnabled, m_LoyaltyEnabled);
    visit(SaveKey::Language, m_Language);
    visit(SaveKey::UnmutedMusic, m_UnmutedMusic);
    visit(SaveKey::UnmutedSounds, m_UnmutedSounds);
    visit(SaveKey::PurpleAreaState, m_PurpleAreaState);
    visit(SaveKey::Dummy, m_Dummy);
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
    // Used as an index, so it ends one below the size. The short reader has already removed
    // negatives.
    m_CurCarne = std::min<short>(m_CurCarne, TacoBase::MAXCARNES - 1);
    // These may equal the full size, unlike the carne values below, which stop at MAXCARNES - 1.
    for (int* restaurants : {&m_RestaurantCount, &m_GlobalRestaurantCount, &m_LoyaltyRestaurants})
        *restaurants = std::clamp(*restaurants, 0, TacoBase::RESTSIZE);
    for (int* carne : {&m_GlobalCarneCount, &m_LoyaltyCarnes})
        *carne = std::clamp(*carne, 0, TacoBase::MAXCARNES - 1);
}

} // namespace zanto
