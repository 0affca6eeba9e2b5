/*
 * Writes the starting values of a new game and gives typed access to single keys of the preference
 * store. LoadSavedData creates the data unless the created marker is present, then fills the cache
 * m_ReadedData from the store. CreateData does not set that marker; SaveTutoMainMecs does on part
 * 1, and until the marker is there each load writes the starting values again. Several setters
 * write the store and the cache together, so that both agree without another load.
 */
#include "core/save/save_data_manager.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_utils.h"
#include "core/text/languages.h"
#include "core/time/time_manager.h"
#include "economy/restaurants/restaurant.h"
#include "engine/base/log.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "progression/inventory/inventory.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace zanto {
namespace {

using namespace SaveKey;
using platform::Prefs;

constexpr const char* CreatedMarker = "DONE";

// The keys of a new game that start at nothing, by the type they are stored as.
constexpr std::array ZeroInts{CurCarne,
                              RestaurantCount,
                              LuckyChanceTriggered,
                              IngrUsedThisReset,
                              DropsCollectedThisReset,
                              NormalPinatasOpened,
                              SuperPinatasOpened,
                              QuestsCompleted,
                              ZantaSuertesTriggered,
                              IngrUsedAllTime,
                              DropsCollectedAllTime,
                              GameResets,
                              PinataStock,
                              EventManagerState,
                              ActiveEvent,
                              EventGoodChanceIDx,
                              LastSavedTick,
                              ChiliCoinThisDay,
                              WelcomePackItem,
                              MultiPinataPending,
                              FreeTacoTapperState,
                              FreeTacoTapperTUTOEnd,
                              PurpleAreaState,
                              QuestProgress,
                              QuestStatus,
                              TacoClonerStatus,
                              TacoTapStatus,
                              TacoTapActive,
                              TalismanZantaSuertePlusStatus,
                              TalismanPinataStatus,
                              TalismanPlanetSeedStatus,
                              Medals,
                              JarronesKey};
constexpr std::array ZeroTutorialParts{TUTOMainMecs,   TUTOPinata,       TUTOFreeTacoTapper,   TUTOEdit,
                                       TUTOChoza,      TUTOPopupVideoAd, TUTOPopupCityInfoBtn, TUTOIngredients,
                                       TUTOHELPBlocks, TUTOHELPProbs,    TUTOExtraCarne,       TUTOZantaSuerte,
                                       TUTOMenu,       TUTOStats,        TUTOAchievements,     TUTONotifPopup,
                                       TUTOGameReset,  TUTOChefs,        TUTOZeroEnergy,       TUTORelics,
                                       TUTOPrestige,   TUTOMapPieces,    TUTOGodStatue};
// Put stores doubles as text, and ReadedData reads them as such. In ZeroInts these keys would get
// the wrong kind of value.
constexpr std::array ZeroAmounts{Tacos,         TacosThisReset,       SwipesThisReset,  TacosAllTime,
                                 SwipesAllTime, CosmicSeedsGenerated, CosmicSeedsAmount};
constexpr std::array ZeroFloats{MaxBonusSalsaReached, PinataTacos};

bool IsSlot(int slotID)
{
    return slotID >= 0 && slotID < Restaurant::SlotCount;
}

} // namespace

bool SaveDataManager::IsSaveCreated()
{
    return Text(CreatedData) == CreatedMarker;
}

void SaveDataManager::LoadSavedData()
{
    if (!IsSaveCreated())
        CreateData();
    m_ReadedData.ReadData();
}

void SaveDataManager::CreateData()
{
    // Creation can run again before the marker is set, and coins already in the store must survive
    // it.
    if (!Prefs().HasKey(PremiumCoin))
        Put(PremiumCoin, m_StartingChiliCoins);

    for (Name key : ZeroInts)
        Put(key, 0);
    for (Name key : ZeroTutorialParts)
        Put(key, 0);
    for (Name key : ZeroAmounts)
        Put(key, 0.0);
    for (Name key : ZeroFloats)
        Put(key, 0.0f);
    ClearCarneLevels();
    ClearBoostsTicks();
    // One character for each planet; with three planets it would be "000".
    Put(Perks, std::string(SaveDataUtils::PlanetCount, '0'));
    Put(WelcomePackTicks, TimeManager::m_TicksPerDay);

    // Read once, so that the day, the year and the checkout time come from the same moment even
    // around midnight.
    const platform::DateTime now = TimeManager::Now();
    SaveThisDay(now.Local().dayOfYear, now.Local().year);
    Put(CheckoutTime, now.ToText());
    Put(PlayedTime, ToStoredTimeSpan({}));
    Put(TotalPlayedTime, ToStoredTimeSpan({}));
    SaveInstallDate();

    Put(Version, CURVERSION);
    Put(Language, Index(DeviceLanguage().value_or(GameLanguages::EN)));
    Put(UnmutedMusic, true);
    Put(UnmutedSounds, true);

    std::vector<int> ingredients(Inventory::IngredientCount);
    Put(IngredientInvData, Join(ingredients, ":"));
    // Set only after the inventory list is stored, so three ingredients would give "0:0:0" there
    // and "1:0:0" for the unlocks. There must be at least one ingredient for front() to be valid.
    ingredients.front() = 1;
    Put(IngredientUnlockData, Join(ingredients, ":"));
    if (Inventory::Instance)
        Inventory::Instance->SaveInventoryInfo();
}

void SaveDataManager::ClearCarneLevels()
{
    // The round brackets make MAXCARNES zeros, where braces would make a list holding that one
    // number. Three levels would be stored as "0#0#0".
    Put(TacoLevel, Join(std::vector<int>(MAXCARNES), "#"));
}

void SaveDataManager::ClearBoostsTicks()
{
    Put(BoostsTicks, "0#0#0#0");
}

void SaveDataManager::SaveInstallDate()
{
    // Takes the device's clock, whereas the day and checkout time of a new game come from
    // TimeManager.
    const platform::LocalTime today = platform::Clock().DeviceNow().Local();
    // Padding keeps the width the same, so month 3 is written 03 and the texts sort in order of
    // date.
    Put(InstallDate, fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day));
}

void SaveDataManager::SaveThisDay(int dayOfYear, int year)
{
    // The inner assignment updates the cache with the very value that is stored.
    Put(ThisDay, m_ReadedData.m_ThisDay = dayOfYear);
    Put(ThisYear, m_ReadedData.m_ThisYear = year);
}

std::string SaveDataManager::GetPlayedTime()
{
    return m_ReadedData.m_PlayedTime = Text(PlayedTime);
}

std::string SaveDataManager::GetTotalPlayedTime()
{
    // ReadedData's own loading leaves this field out, so the cache gets it here.
    return m_ReadedData.m_TotalPlayedTime = Text(TotalPlayedTime);
}

void SaveDataManager::SaveRestaurantData(int index, std::string_view record)
{
    Prefs().SetString(RestaurantRecord(index), record);
}

std::string SaveDataManager::GetRestaurantData(int index) const
{
    return Prefs().GetString(RestaurantRecord(index));
}

void SaveDataManager::SaveBonusSlot(int slotID, int restID, std::string_view record)
{
    // A wrong slot is dropped without a message here, while GetBonusSlot warns and returns
    // "ERROR", which a caller must not parse as a record.
    if (IsSlot(slotID))
        Prefs().SetString(BonusSlotRecord(slotID, restID), record);
}

std::string SaveDataManager::GetBonusSlot(int slotID, int restID) const
{
    if (IsSlot(slotID))
        return Prefs().GetString(BonusSlotRecord(slotID, restID));
    Log::Warn("Something wrong, id: {} is not valid", slotID);
    return "ERROR";
}

int SaveDataManager::GetResetStatus()
{
    // The first request writes 0, so from then on the key exists.
    if (!Prefs().HasKey(ResetStatus))
        SaveResetStatus(0);
    return Int(ResetStatus);
}

// Stored the other way round, so that an absent key reads as available.
void SaveDataManager::SaveZantaSuertePlusAvailable(bool available)
{
    // Available is stored as 0 and unavailable as 1.
    Put(ZantaSuertePlusAvailable, !available);
}

bool SaveDataManager::GetZantaSuertePlusAvailable() const
{
    return Int(ZantaSuertePlusAvailable) == 0;
}

void SaveDataManager::SaveWelcomePack(bool bought)
{
    // Only a purchase reaches the store. With false just the cache changes, and a purchase stored
    // earlier comes back with the next load.
    if (bought)
        Put(WelcomePackItem, true);
    m_ReadedData.m_WelcomePackItem = bought;
}

void SaveDataManager::SaveTutoMainMecs(int part)
{
    // From here on LoadSavedData keeps the stored game instead of creating it anew.
    if (part == 1)
        Put(CreatedData, CreatedMarker);
    Put(TUTOMainMecs, m_ReadedData.m_TUTOMainMecs = part);
}

double SaveDataManager::GetLoyaltyTacos() const
{
    // Parses the cached text, so LoadSavedData must have run before.
    return ParseDouble(m_ReadedData.m_LoyaltyTacos);
}

// The very first question is answered no, but leaves the permission given.
bool SaveDataManager::GetUserGameServicesPermissions()
{
    if (Prefs().HasKey(GMUserPermission)) {
        Log::Info("#### HAS KEY: TRUE");
        return Int(GMUserPermission) == 1;
    }
    Log::Info("#### HAS KEY: FALSE");
    SaveUserGameServicesPermissions(true);
    return false;
}

void SaveDataManager::Put(Name key, int value)
{
    Prefs().SetInt(key, value);
}

void SaveDataManager::Put(Name key, float value)
{
    Prefs().SetFloat(key, value);
}

void SaveDataManager::Put(Name key, double value)
{
    // A float would hold only about seven digits, so a large amount would lose its last ones.
    Prefs().SetString(key, ToStoredText(value));
}

void SaveDataManager::Put(Name key, std::string_view value)
{
    Prefs().SetString(key, value);
}

int SaveDataManager::Int(Name key)
{
    return Prefs().GetInt(key);
}

float SaveDataManager::Float(Name key)
{
    // Keys read directly get the same rule as in ReadedData, where NaN and infinity count as 0.
    const float value = Prefs().GetFloat(key);
    return std::isfinite(value) ? value : 0;
}

std::string SaveDataManager::Text(Name key)
{
    return Prefs().GetString(key);
}

} // namespace zanto
