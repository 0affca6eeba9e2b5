// SaveDataManager's export and import of the whole game as one text.
#include "core/save/save_data_manager.h"

#include "core/base/stored_text.h"
#include "core/save/save_entry.h"
#include "economy/restaurants/restaurant.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "progression/achievements/achievement_manager.h"

#include <algorithm>
#include <array>
#include <map>

namespace zanto {
namespace {

using namespace SaveKey;
using platform::Prefs;

// The keys that travel, in the order in which they do. Those missing here belong to the device.
constexpr std::array LeadingTexts{CheckoutTime,    TacoLevel,  Tacos, CosmicSeedsAmount,
                                  TotalPlayedTime, PlayedTime, Perks};
// The list that a key stands in sets its type for both export and import. If a key moves to a list
// of another type, texts exported before the move fail HasOnlyExportedTypes, and a restore leaves
// that entry out.
constexpr std::array Texts{TacosAllTime,    CosmicSeedsGenerated, SwipesAllTime,        TacosThisReset,
                           SwipesThisReset, IngredientInvData,    IngredientUnlockData, RelicUnlockData,
                           RelicInvData,    BoostsTicks,          LoyaltyTacos,         InstallDate};
constexpr std::array Floats{PinataTacos, MaxBonusSalsaReached, EventBonus};
// These go out before the prestige of the restaurants, and Ints after it.
constexpr std::array LeadingInts{PremiumCoin, Medals, RestaurantCount};
// Version travels too, so a restore can overwrite the number that IsFirstFormatSave compares with
// CURVERSION. The loyalty numbers go along with LoyaltyTacos from the texts, so bonuses still to
// be handed out move with the game.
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

// Taken from the enum, so that ExportedKinds needs no AchievementManager, while the export goes by
// the manager's own list. A type added after NO_INGREDIENTS has to move this bound, or its record
// would be exported and then left out by the restore.
constexpr int AchievementCount = Index(AchievementType::NO_INGREDIENTS) + 1;

// Every key that an export writes, with the type that it writes it in: the index of that type in PrefValue.
using Kinds = std::map<std::string, std::size_t, std::less<>>;

// The map is built at the first call and shared from then on. It has to name whatever
// GetGameSaveStr writes, because DecriptSavedGame drops a key that it does not find here.
const Kinds& ExportedKinds()
{
    static const Kinds kinds = [] {
        // These numbers must follow the order of the alternatives in PrefValue, since
        // IsExportedAsItIs compares them with the value's index().
        constexpr std::size_t Int = 0;
        constexpr std::size_t Float = 1;
        constexpr std::size_t Text = 2;
        // GetGameSaveStr writes these three by name and not from a list, so they are entered by
        // hand here as well.
        Kinds all{{CreatedData, Text}, {ExpeditionInfo, Text}, {GMUserPermission, Int}};
        for (int restaurant = 0; restaurant < TacoBase::RESTSIZE; ++restaurant) {
            all.emplace(RestaurantRecord(restaurant), Text);
            all.emplace(RestaurantPrestige(restaurant), Int);
            for (int slot = 0; slot < Restaurant::SlotCount; ++slot)
                all.emplace(BonusSlotRecord(slot, restaurant), Text);
        }
        for (int id = 0; id < AchievementCount; ++id)
            all.emplace(AchievementRecord(id), Text);
        const auto add = [&all](std::span<const Name> keys, std::size_t kind) {
            for (Name key : keys)
                all.emplace(key, kind);
        };
        add(LeadingTexts, Text);
        add(Texts, Text);
        add(Floats, Float);
        add(LeadingInts, Int);
        add(Ints, Int);
        return all;
    }();
    return kinds;
}

// An entry is the separator, then key, type letter and value joined by '$': an int key K that
// holds 7 adds K$I$7. A key that is not stored adds nothing, so a restore does not create it with
// a default value.
std::string Entry(std::string_view key, char kind, std::string_view value)
{
    return Prefs().HasKey(key) ? fmt::format("{}{}${}${}", SaveEntry::Separator, key, kind, value) : "";
}

} // namespace

std::string SaveDataManager::EncriptPlayerPrefStr(std::string_view key)
{
    // The value is read even when the key is absent; Entry then discards it.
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
    // The marker is written outright, whether or not the store has it. Being first it has no
    // separator, while later entries bring their own in front.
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
    // The length comes from the live list, so AchievementManager::Instance must exist before a
    // game is exported.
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
    // The text is only parked here; DecriptSavedGame turns it into keys. It has to be stored
    // before the reload, or the fresh scene would find nothing to restore.
    Put(PendingSave, saveStr);
    Scene::Reload();
}

// There are three answers: true for an exported key in its own type, false for one in another
// type, and nothing for a key that no export writes. TacoLevel given as an int is false, because
// LeadingTexts makes it a text.
std::optional<bool> SaveDataManager::IsExportedAsItIs(const SaveEntry& entry)
{
    const auto kind = ExportedKinds().find(entry.key);
    if (kind == ExportedKinds().end())
        return std::nullopt;
    return kind->second == entry.value.index();
}

// This test is milder than the restore. A malformed piece or a wrong type fails the whole text,
// but an unknown key passes, since DecriptSavedGame will merely skip it.
bool SaveDataManager::HasOnlyExportedTypes(std::string_view saveStr)
{
    return std::ranges::all_of(Split(saveStr, SaveEntry::Separator), [](const std::string& piece) {
        const auto entry = SaveEntry::Parse(piece);
        return entry && IsExportedAsItIs(*entry).value_or(true);
    });
}

// Only what an export writes is taken, in its own type: a record from elsewhere may hold any key, such as the answers
// that the player gives on this device alone. Without the number of restaurants the start counts them.
void SaveDataManager::DecriptSavedGame()
{
    const std::string text = Text(PendingSave);
    Log::Info("saved game string: {}", text);
    bool hasRestaurantCount = false;
    int leftOut = 0;
    for (const std::string& piece : Split(text, SaveEntry::Separator)) {
        const auto entry = SaveEntry::Parse(piece);
        // Malformed pieces, unknown keys and wrong types are skipped one by one, and the rest of
        // the game is still restored. The entry is tested first because an empty one cannot be
        // dereferenced.
        if (!entry || !IsExportedAsItIs(*entry).value_or(false)) {
            ++leftOut;
            continue;
        }
        // If a key occurs twice, the later entry overwrites the earlier one.
        Prefs().Set(entry->key, entry->value);
        hasRestaurantCount |= entry->key == RestaurantCount;
    }
    if (leftOut > 0)
        Log::Warn("{} entries of the restored game are none that a game carries; they are left out", leftOut);
    // A number still in the store would belong to the game being replaced. With the key gone,
    // RepairSave reads -1 and counts the restored records instead. An entry of the wrong type was
    // skipped above, so it ends up here too.
    if (!hasRestaurantCount)
        Prefs().DeleteKey(RestaurantCount);
    // Removed last, so that a restore cut short still has its text and can run again from the
    // beginning; writing the same entries twice does no harm.
    Prefs().DeleteKey(PendingSave);
}

void SaveDataManager::CopyGameStateToClipboard() const
{
    // The clipboard gets the same form of text that DecriptSavedGame reads.
    const std::string text = GetGameSaveStr();
    platform::Device().CopyToClipboard(text);
    Log::Info("[DEBUG] GameState copied: [{}]", text);
}

} // namespace zanto
