// SaveDataManager's export and import of the whole game as one text.
#include "core/save/save_data_manager.h"

#include "core/base/stored_text.h"
#include "core/save/save_entry.h"
#include "economy/restaurants/restaurant.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "progression/achievements/achievement_manager.h"

#include <array>

namespace zanto {
namespace {

using namespace SaveKey;
using platform::Prefs;

// The keys that travel, in the order in which they do. Those missing here belong to the device.
constexpr std::array LeadingTexts{CheckoutTime,    TacoLevel,  Tacos, CosmicSeedsAmount,
                                  TotalPlayedTime, PlayedTime, Perks};
constexpr std::array Texts{TacosAllTime,    CosmicSeedsGenerated, SwipesAllTime,        TacosThisReset,
                           SwipesThisReset, IngredientInvData,    IngredientUnlockData, RelicUnlockData,
                           RelicInvData,    BoostsTicks,          LoyaltyTacos,         InstallDate};
constexpr std::array Floats{PinataTacos, MaxBonusSalsaReached, EventBonus};
constexpr std::array LeadingInts{PremiumCoin, Medals, RestaurantCount};
constexpr std::array Ints{CurCarne,
                          TUTOGameReset,
                          TUTOZeroEnergy,
                          TUTOMainMecs,
                          TUTOPinata,
                          TUTOEdit,
                          TUTOChoza,
                          TUTOPopupVideoAd,
                          TUTOPopupCityInfoBtn,
                          TUTOIngredients,
                          TUTOHELPBlocks,
                          TUTOHELPProbs,
                          TUTOExtraCarne,
                          TUTOZantaSuerte,
                          TUTOMenu,
                          TUTOStats,
                          TUTOAchievements,
                          TUTONotifPopup,
                          TUTOChefs,
                          TUTORelics,
                          TUTOPrestige,
                          TUTOMapPieces,
                          TUTOGodStatue,
                          NotifsPermission,
                          NotifFirstRestaurant,
                          NotifLastRestaurant,
                          PinataStock,
                          MultiPinataPending,
                          EventGoodChanceIDx,
                          EventManagerState,
                          ActiveEvent,
                          ChiliCoinThisDay,
                          GameResets,
                          Version,
                          ThisDay,
                          ThisYear,
                          PurpleAreaState,
                          Language,
                          ResetStatus,
                          LastSavedTick,
                          UnmutedMusic,
                          UnmutedSounds,
                          HasRated,
                          JarronesKey,
                          ZantaSuertePlusAvailable,
                          ForceZantaSuerteCount,
                          IAPItemBought,
                          QuestStatus,
                          QuestsCompleted,
                          QuestProgress,
                          QuestType,
                          QuestCurAmount,
                          QuestAmountNeeded,
                          QuestIteration,
                          TacoClonerStatus,
                          WelcomePackTicks,
                          WelcomePackItem,
                          TalismanZantaSuertePlusStatus,
                          TalismanPlanetSeedStatus,
                          TalismanPinataStatus,
                          TacoTapActive,
                          TacoTapStatus,
                          AutoTapStatus,
                          TalismanPinataCooldown,
                          AutoTapTicks,
                          AutoTapCooldown,
                          ChiliClonerStatus,
                          IngrUsedAllTime,
                          DropsCollectedAllTime,
                          DropsCollectedThisReset,
                          SuperPinatasOpened,
                          ZantaSuertesTriggered,
                          IngrUsedThisReset,
                          NormalPinatasOpened,
                          LuckyChanceTriggered,
                          LoyaltyCoins,
                          LoyaltySlots,
                          LoyaltySlotsCoins,
                          LoyaltyTacosCoins,
                          LoyaltyRestaurants,
                          LoyaltyCarnes,
                          LoyaltyEnabled,
                          TierSum,
                          IAPsSum,
                          GlobalRestaurantCount,
                          GlobalCarneCount,
                          Dummy};

std::string Entry(std::string_view key, char kind, std::string_view value)
{
    return Prefs().HasKey(key) ? fmt::format("{}{}${}${}", SaveEntry::Separator, key, kind, value) : "";
}

} // namespace

std::string SaveDataManager::EncriptPlayerPrefStr(std::string_view key)
{
    return Entry(key, 'S', Prefs().GetString(key));
}

std::string SaveDataManager::EncriptPlayerPrefInt(std::string_view key)
{
    return Entry(key, 'I', std::to_string(Prefs().GetInt(key)));
}

std::string SaveDataManager::EncriptPlayerPrefFloat(std::string_view key)
{
    return Entry(key, 'F', ToStoredText(Prefs().GetFloat(key)));
}

std::string SaveDataManager::GetGameSaveStr() const
{
    std::string text = "CreatedData$S$DONE";
    const auto append = [&text](std::span<const Name> keys, auto entry) {
        for (Name key : keys)
            text += entry(key);
    };

    for (int restaurant = 0; restaurant < RESTSIZE; ++restaurant) {
        text += EncriptPlayerPrefStr(RestaurantRecord(restaurant));
        for (int slot = 0; slot < Restaurant::SlotCount; ++slot)
            text += EncriptPlayerPrefStr(BonusSlotRecord(slot, restaurant));
    }
    text += EncriptPlayerPrefStr(ExpeditionInfo);
    for (int id = 0; id < std::ssize(AchievementManager::Instance->m_Achievements); ++id)
        text += EncriptPlayerPrefStr(AchievementRecord(id));

    append(LeadingTexts, EncriptPlayerPrefStr);
    text += EncriptPlayerPrefInt(GMUserPermission);
    append(Texts, EncriptPlayerPrefStr);
    append(Floats, EncriptPlayerPrefFloat);
    append(LeadingInts, EncriptPlayerPrefInt);
    for (int restaurant = 0; restaurant < RESTSIZE; ++restaurant)
        text += EncriptPlayerPrefInt(RestaurantPrestige(restaurant));
    append(Ints, EncriptPlayerPrefInt);
    return text;
}

void SaveDataManager::SetupAndRestartGameSaveStr(std::string_view saveStr)
{
    Put(PendingSave, saveStr);
    Scene::Reload();
}

void SaveDataManager::DecriptSavedGame()
{
    const std::string text = Text(PendingSave);
    Log::Info("saved game string: {}", text);
    for (const std::string& piece : Split(text, SaveEntry::Separator)) {
        if (const auto entry = SaveEntry::Parse(piece))
            Prefs().Set(entry->key, entry->value);
    }
    Prefs().DeleteKey(PendingSave);
}

void SaveDataManager::CopyGameStateToClipboard() const
{
    const std::string text = GetGameSaveStr();
    platform::Device().CopyToClipboard(text);
    Log::Info("[DEBUG] GameState copied: [{}]", text);
}

} // namespace zanto
