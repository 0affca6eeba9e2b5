/*
 * Gives the game typed save and get calls over a key-value preference store, with an in-memory
 * copy of the values in m_ReadedData. A save hands its value to the Put overload of the value's
 * type. A get takes one of two paths: it returns a field of the copy, or it asks the store through
 * Int, Float or Text and so sees the last save at once. The fields mean nothing before the first
 * LoadSavedData. A whole game can also leave as one text and come back: the text is parked, the
 * scene reloads, and DecriptSavedGame unpacks it into the store, from which LoadSavedData has to
 * refill the copy.
 */
#pragma once

#include "core/base/taco_base.h"
#include "core/save/readed_data.h"
#include "core/save/save_entry.h"
#include "core/save/save_keys.h"

#include <optional>
#include <string>
#include <string_view>

namespace zanto {

// The owner of the saved game: a save and a get for every key, the defaults of a new game, and the save string.
//
// Saves go to the preference store at once. A get that returns a field of m_ReadedData answers as of the last
// LoadSavedData, unless its save updates that field too.
class SaveDataManager : public TacoBase, public Single<SaveDataManager> {
public:
    // Fills the cache, at every start and return. Until the save counts as created it writes the defaults first.
    void LoadSavedData();
    // Whether the store holds a game that has got past the tutorial's first part, in either format.
    static bool IsSaveCreated();

    // The save string: the whole game as one text
    std::string GetGameSaveStr() const;
    // Parks a save string and reloads the scene, whose start-up unpacks it.
    void SetupAndRestartGameSaveStr(std::string_view saveStr);
    // Lays the parked save string over the store's keys: those that an export writes, and only in their own types.
    void DecriptSavedGame();
    // Whether an export writes the entry's key in the entry's type; nothing when it never writes the key.
    static std::optional<bool> IsExportedAsItIs(const SaveEntry& entry);
    // False when a save string gives a key of the game in a type that an export never writes it in.
    static bool HasOnlyExportedTypes(std::string_view saveStr);
    void CopyGameStateToClipboard() const;
    // One entry of the save string; empty when the store lacks the key.
    static std::string EncriptPlayerPrefStr(std::string_view key);
    // The entry's kind is I, so SaveEntry::Parse gives the value back as an int: a V2_CurCarne of
    // 3 is written V2_CurCarne$I$3.
    static std::string EncriptPlayerPrefInt(std::string_view key);
    // The kind here is F. Parse takes the type of the value from the kind alone, so the method
    // used for a key has to match the type in which the store holds it.
    static std::string EncriptPlayerPrefFloat(std::string_view key);

    // Currencies
    void SavePremiumCoin(int value) { Put(SaveKey::PremiumCoin, value); }
    // Answers from the loaded copy, which SavePremiumCoin does not touch. With 10 loaded,
    // SavePremiumCoin(50) puts 50 in the store while this still returns 10, until LoadSavedData
    // runs again. Code that needs the running balance has to keep it itself.
    int GetPremiumCoin() const { return m_ReadedData.m_PremiumCoin; }
    void SaveMedals(int value) { Put(SaveKey::Medals, value); }
    int GetMedals() const { return m_ReadedData.m_Medals; }
    // The value is the whole new balance, not an amount to add: the old one is not read here. The
    // same holds for the counters further down.
    void SaveTacosAmount(double value) { Put(SaveKey::Tacos, value); }
    double GetTacos() const { return m_ReadedData.m_Tacos; }
    void SaveCosmicSeedsAmount(double value) { Put(SaveKey::CosmicSeedsAmount, value); }
    double GetCosmicSeedsAmount() const { return m_ReadedData.m_CosmicSeedsAmount; }
    // The seeds generated and the seeds held are two keys, and saving one leaves the other as it
    // was, so a caller that changes both has to save both.
    void SaveCosmicSeedsGenerated(double value) { Put(SaveKey::CosmicSeedsGenerated, value); }
    double GetCosmicSeedsGenerated() const { return m_ReadedData.m_CosmicSeedsGenerated; }
    // Sets the field as well as the store, so the get is right straight after the save. The
    // assignment is an argument of Put, hence it is done before the store is written. Its result
    // has the type of the field, not of the parameter, and that type picks the Put overload:
    // giving the field another type can change the type in which the key is stored.
    void SaveChilicoinThisDay(int value) { Put(SaveKey::ChiliCoinThisDay, m_ReadedData.m_ChiliCoinThisDay = value); }
    int GetChilicoinThisDay() const { return m_ReadedData.m_ChiliCoinThisDay; }

    // Counters
    void SaveTacosThisReset(double value) { Put(SaveKey::TacosThisReset, value); }
    double GetTacosThisReset() const { return m_ReadedData.m_TacosThisReset; }
    void SaveSwipesThisReset(double value) { Put(SaveKey::SwipesThisReset, value); }
    double GetSwipesThisReset() const { return m_ReadedData.m_SwipesThisReset; }
    // The all-time counters have keys of their own beside those of the current reset. Nothing here
    // carries a gain from one to the other, so the caller saves each.
    void SaveTacosAllTime(double value) { Put(SaveKey::TacosAllTime, value); }
    double GetTacosAllTime() const { return m_ReadedData.m_TacosAllTime; }
    void SaveSwipesAllTime(double value) { Put(SaveKey::SwipesAllTime, value); }
    double GetSwipesAllTime() const { return m_ReadedData.m_SwipesAllTime; }
    void SaveIngrUsedThisReset(int value) { Put(SaveKey::IngrUsedThisReset, value); }
    int GetIngrUsedThisReset() const { return m_ReadedData.m_IngrUsedThisReset; }
    void SaveDropsCollectedThisReset(int value) { Put(SaveKey::DropsCollectedThisReset, value); }
    int GetDropsCollectedThisReset() const { return m_ReadedData.m_DropsCollectedThisReset; }
    void SaveIngrUsedAllTime(int value) { Put(SaveKey::IngrUsedAllTime, value); }
    int GetIngrUsedAllTime() const { return m_ReadedData.m_IngrUsedAllTime; }
    void SaveDropsCollectedAllTime(int value) { Put(SaveKey::DropsCollectedAllTime, value); }
    int GetDropsCollectedAllTime() const { return m_ReadedData.m_DropsCollectedAllTime; }
    void SaveNormalPinatasOpened(int value) { Put(SaveKey::NormalPinatasOpened, value); }
    int GetNormalPinatasOpened() const { return m_ReadedData.m_NormalPinatasOpened; }
    void SaveSuperPinatasOpened(int value) { Put(SaveKey::SuperPinatasOpened, value); }
    int GetSuperPinatasOpened() const { return m_ReadedData.m_SuperPinatasOpened; }
    void SaveQuestsCompleted(int value) { Put(SaveKey::QuestsCompleted, value); }
    int GetQuestsCompleted() const { return m_ReadedData.m_QuestsCompleted; }
    void SaveZantaSuertesTriggered(int value) { Put(SaveKey::ZantaSuertesTriggered, value); }
    int GetZantaSuertesTriggered() const { return m_ReadedData.m_ZantaSuertesTriggered; }
    void SaveLuckyChanceTriggered(int value) { Put(SaveKey::LuckyChanceTriggered, value); }
    int GetLuckyChanceTriggered() const { return m_ReadedData.m_LuckyChanceTriggered; }
    void SaveGameResets(int value) { Put(SaveKey::GameResets, value); }
    int GetGameResets() const { return m_ReadedData.m_GameResets; }
    void SaveMaxBonusSalsaReached(float value) { Put(SaveKey::MaxBonusSalsaReached, value); }
    // A float from the save to the get, unlike the taco and swipe counters, which are doubles.
    float GetMaxBonusSalsaReached() const { return m_ReadedData.m_MaxBonusSalsaReached; }
    void SaveGlobalRestaurantCount(int value) { Put(SaveKey::GlobalRestaurantCount, value); }
    int GetGlobalRestaurantCount() const { return m_ReadedData.m_GlobalRestaurantCount; }
    void SaveGlobalCarneCount(int value) { Put(SaveKey::GlobalCarneCount, value); }
    int GetGlobalCarneCount() const { return m_ReadedData.m_GlobalCarneCount; }

    // Time
    void SaveCheckoutTime(std::string_view value) { Put(SaveKey::CheckoutTime, value); }
    // Returns a reference into the loaded copy, not a text of the caller's own. The text behind it
    // can change when LoadSavedData fills the copy again, so a caller that needs the old one
    // across a load has to copy it. The other gets that return a const reference work the same
    // way.
    const std::string& GetCheckoutTime() const { return m_ReadedData.m_CheckOutTime; }
    void SaveLastSavedTick(int value) { Put(SaveKey::LastSavedTick, value); }
    // Reads the store, not the loaded copy, so it follows SaveLastSavedTick at once: after a save
    // of 120 it gives 120 without a new load.
    int GetLastSavedTick() const { return Int(SaveKey::LastSavedTick); }
    // The day counts within its year, so it is not enough alone: day 45 comes back a year later,
    // and only the year tells the two apart. Both arguments are ints and the day comes first; the
    // compiler does not notice when they are swapped.
    void SaveThisDay(int dayOfYear, int year);
    int GetThisDay() const { return m_ReadedData.m_ThisDay; }
    int GetThisYear() const { return m_ReadedData.m_ThisYear; }
    void SavePlayedTime(std::string_view value) { Put(SaveKey::PlayedTime, value); }
    // Not const, unlike most gets here, so it cannot be called through a const reference to the
    // manager.
    std::string GetPlayedTime();
    void SaveTotalPlayedTime(std::string_view value) { Put(SaveKey::TotalPlayedTime, value); }
    std::string GetTotalPlayedTime();
    void SaveInstallDate(); // as today
    // Returned by value, because the text comes from the store and no field of the loaded copy
    // stands behind it.
    std::string GetInstallDate() const { return Text(SaveKey::InstallDate); }

    // Carnes and the city
    void SaveTacoLevel(std::string_view value) { Put(SaveKey::TacoLevel, value); }
    void ClearCarneLevels();
    const std::string& GetTacoLevel() const { return m_ReadedData.m_TacoLevel; }
    void SaveCurCarne(int value) { Put(SaveKey::CurCarne, value); }
    // The save takes an int and this returns a short, so the number has to stay at or below 32767
    // to come back as it was saved.
    short GetCurCarne() const { return m_ReadedData.m_CurCarne; }
    void SaveRestaurantCount(int value) { Put(SaveKey::RestaurantCount, value); }
    int GetRestaurantCount() const { return m_ReadedData.m_RestaurantCount; }
    void SaveRestaurantData(int index, std::string_view record);
    std::string GetRestaurantData(int index) const;
    // The slot comes first and the restaurant second. Both are ints, so a swapped call compiles
    // and means another slot: slot 1 of restaurant 2 is not slot 2 of restaurant 1.
    void SaveBonusSlot(int slotID, int restID, std::string_view record);
    std::string GetBonusSlot(int slotID, int restID) const;

    // Inventory, perks and the reset
    void SaveIngredientInvData(std::string_view value) { Put(SaveKey::IngredientInvData, value); }
    const std::string& GetIngredientInvData() const { return m_ReadedData.m_IngredientInvData; }
    void SaveIngredientUnlockData(std::string_view value) { Put(SaveKey::IngredientUnlockData, value); }
    const std::string& GetIngredientUnlockData() const { return m_ReadedData.m_IngredientUnlockData; }
    void SaveRelicInvData(std::string_view value) { Put(SaveKey::RelicInvData, value); }
    const std::string& GetRelicInvData() const { return m_ReadedData.m_RelicInvData; }
    void SaveRelicUnlockData(std::string_view value) { Put(SaveKey::RelicUnlockData, value); }
    const std::string& GetRelicUnlockData() const { return m_ReadedData.m_RelicUnlockData; }
    void SavePerksInfo(std::string_view value) { Put(SaveKey::Perks, value); }
    // Reads the store on each call, while the inventory and unlock texts above come from the
    // loaded copy. A perk saved a moment ago is therefore in this text, but an ingredient saved a
    // moment ago is not in GetIngredientInvData.
    std::string GetPerksInfo() const { return Text(SaveKey::Perks); }
    void SaveVHRelicPermission(int value) { Put(SaveKey::VHRelic, value); }
    int GetVHRelicPermission() const { return Int(SaveKey::VHRelic); }
    void SaveResetStatus(int value) { Put(SaveKey::ResetStatus, value); }
    int GetResetStatus();

    // Piñatas
    void SavePinatasInStock(int value) { Put(SaveKey::PinataStock, value); }
    // A short again, so the stock must not pass 32767. It is the stock as loaded: a caller that
    // adds to it twice between loads starts from the same number both times unless it keeps its
    // own count.
    short GetPinatasInStock() const { return m_ReadedData.m_PinataStock; }
    // The time is kept under PinataTacos, whatever that key's name suggests. Look for that key,
    // not for one named after the time, when following this value through a save.
    void SaveTimeToNextPinata(float value) { Put(SaveKey::PinataTacos, value); }
    float GetTimeToPinata() const { return m_ReadedData.m_TimeToNextPinata; }
    void SaveMultiPinataPending(int value)
    {
        // The field is set along with the store, so GetMultiPinataPending sees the change without
        // a load. Without the assignment it would go on giving the old number.
        Put(SaveKey::MultiPinataPending, m_ReadedData.m_MultiPinataPending = value);
    }
    int GetMultiPinataPending() const { return m_ReadedData.m_MultiPinataPending; }
    void SaveTalismanPinataCooldown(int value) { Put(SaveKey::TalismanPinataCooldown, value); }
    // Taken from the store, so it is current after each save, unlike the stock and the time to the
    // next piñata.
    int GetTalismanPinataCooldown() const { return Int(SaveKey::TalismanPinataCooldown); }

    // Random events
    void SaveActiveEvent(int value) { Put(SaveKey::ActiveEvent, value); }
    // The random events' own state is read from the store on each call, except for the bonus,
    // which has a field that its save keeps up to date.
    int GetActiveEvent() const { return Int(SaveKey::ActiveEvent); }
    // The offline time is a text while the online time is a float. Each must be read by the get
    // that fits its type, Text for this one and Float for the other.
    void SaveEventOfflineTime(std::string_view value) { Put(SaveKey::EventOfflineTime, value); }
    std::string GetEventOfflineTime() const { return Text(SaveKey::EventOfflineTime); }
    void SaveEventOnlineTime(float value) { Put(SaveKey::EventOnlineTime, value); }
    float GetEventOnlineTime() const { return Float(SaveKey::EventOnlineTime); }
    void SaveEventManagerState(int value) { Put(SaveKey::EventManagerState, value); }
    int GetEventManagerState() const { return Int(SaveKey::EventManagerState); }
    void SaveEventCounterTime(int value) { Put(SaveKey::EventCounterTime, value); }
    int GetEventCounterTime() const { return Int(SaveKey::EventCounterTime); }
    void SaveEventGoodChanceIDx(int value) { Put(SaveKey::EventGoodChanceIDx, value); }
    int GetEventGoodChanceIDx() const { return Int(SaveKey::EventGoodChanceIDx); }
    // The bonus goes by two names: the save says calculated bonus, while the key, the field and
    // the get say event bonus. Field and store are set together, so GetEventBonus is right at
    // once.
    void SaveEventCalculatedBonus(float value) { Put(SaveKey::EventBonus, m_ReadedData.m_EventBonus = value); }
    float GetEventBonus() const { return m_ReadedData.m_EventBonus; }
    void SaveJarronesKey(int value) { Put(SaveKey::JarronesKey, value); }
    int GetJarronesKey() const { return Int(SaveKey::JarronesKey); }
    void SaveForceZantaSuerteCount(int value) { Put(SaveKey::ForceZantaSuerteCount, value); }
    int GetForceZantaSuerteCount() const { return Int(SaveKey::ForceZantaSuerteCount); }
    void SaveZantaSuertePlusAvailable(bool available);
    bool GetZantaSuertePlusAvailable() const;

    // Quests
    void SaveQuestStatus(int value) { Put(SaveKey::QuestStatus, value); }
    // A quest is spread over six keys: status, type, current amount, amount needed, iteration and
    // progress. Each save writes one of them and leaves the other five, so code that starts a new
    // quest has to save every part that differs from the last quest's.
    int GetQuestStatus() const { return Int(SaveKey::QuestStatus); }
    void SaveQuestType(int value) { Put(SaveKey::QuestType, value); }
    int GetQuestType() const { return Int(SaveKey::QuestType); }
    void SaveQuestCurAmount(int value) { Put(SaveKey::QuestCurAmount, value); }
    int GetQuestCurAmount() const { return Int(SaveKey::QuestCurAmount); }
    void SaveQuestAmountNeeded(int value) { Put(SaveKey::QuestAmountNeeded, value); }
    int GetQuestAmountNeeded() const { return Int(SaveKey::QuestAmountNeeded); }
    void SaveQuestIteration(int value) { Put(SaveKey::QuestIteration, value); }
    int GetQuestIteration() const { return Int(SaveKey::QuestIteration); }
    void SaveQuestProgress(int value) { Put(SaveKey::QuestProgress, value); }
    int GetQuestProgress() const { return Int(SaveKey::QuestProgress); }

    // Tappers
    void SaveAutoTapTicks(int value) { Put(SaveKey::AutoTapTicks, value); }
    int GetAutoTapTicks() const { return Int(SaveKey::AutoTapTicks); }
    void SaveAutoTapCooldown(int value) { Put(SaveKey::AutoTapCooldown, value); }
    int GetAutoTapCooldown() const { return Int(SaveKey::AutoTapCooldown); }
    void SaveFreeTacoTapperState(int value) { Put(SaveKey::FreeTacoTapperState, value); }
    int GetFreeTacoTapperState() const { return Int(SaveKey::FreeTacoTapperState); }
    void SaveFreeTacoTapperCounterTime(int value) { Put(SaveKey::FreeTacoTapperTime, value); }
    // The counter time is an int under FreeTacoTapperTime, and is read from the store, so it is as
    // fresh as the last save.
    int GetFreeTacoTapperCounterTime() const { return Int(SaveKey::FreeTacoTapperTime); }
    void SaveFreeTacoTapperCalculatedBonus(float value)
    {
        // Unlike the tapper's state and time, the bonus is answered from the loaded copy, which is
        // why this save has to set the field too.
        Put(SaveKey::FreeTacoTapperBonus, m_ReadedData.m_FreeTacoTapperBonus = value);
    }
    float GetFreeTacoTapperBonus() const { return m_ReadedData.m_FreeTacoTapperBonus; }
    void SaveFreeTacoTapperTUTOEnd(int value) { Put(SaveKey::FreeTacoTapperTUTOEnd, value); }
    int GetFreeTacoTapperTUTOEnd() const { return Int(SaveKey::FreeTacoTapperTUTOEnd); }

    // The store
    void SaveTacoClonerStatus(bool value) { Put(SaveKey::TacoClonerStatus, value); }
    // The save takes a bool and the store holds an int, so this gives 1 after a save of true and 0
    // after a save of false. The other status gets of the store items follow the same pattern.
    int GetTacoClonerStatus() const { return Int(SaveKey::TacoClonerStatus); }
    void SaveChiliClonerStatus(bool value) { Put(SaveKey::ChiliClonerStatus, value); }
    int GetChiliClonerStatus() const { return Int(SaveKey::ChiliClonerStatus); }
    void SaveAutoTapStatus(bool value) { Put(SaveKey::AutoTapStatus, value); }
    int GetAutoTapStatus() const { return Int(SaveKey::AutoTapStatus); }
    void SaveTalismanZantaSuertePlusStatus(bool value) { Put(SaveKey::TalismanZantaSuertePlusStatus, value); }
    int GetTalismanZantaSuertePlusStatus() const { return Int(SaveKey::TalismanZantaSuertePlusStatus); }
    void SaveTalismanPinataStatus(bool value) { Put(SaveKey::TalismanPinataStatus, value); }
    int GetTalismanPinataStatus() const { return Int(SaveKey::TalismanPinataStatus); }
    void SaveTalismanPlanetSeedStatus(bool value) { Put(SaveKey::TalismanPlanetSeedStatus, value); }
    int GetTalismanPlanetSeedStatus() const { return Int(SaveKey::TalismanPlanetSeedStatus); }
    void SaveTacoTapActive(bool value) { Put(SaveKey::TacoTapActive, value); }
    int GetTacoTapActive() const { return Int(SaveKey::TacoTapActive); }
    // Takes an int where its neighbours take a bool, so the value is stored as given and is not
    // brought down to 0 or 1. SaveTacoTapActive is a separate flag under its own key.
    void SaveTacoTapStatus(int value) { Put(SaveKey::TacoTapStatus, value); }
    int GetTacoTapStatus() const { return Int(SaveKey::TacoTapStatus); }
    void SaveWelcomePack(bool bought);
    bool GetWelcomePackStatus() const { return m_ReadedData.m_WelcomePackItem; }
    void SaveWelcomePackTicks(int value) { Put(SaveKey::WelcomePackTicks, value); }
    // Spelled without the last e of Welcome, unlike SaveWelcomePackTicks, so a search for one name
    // does not find the other.
    int GetWelcomPackTicks() const { return Int(SaveKey::WelcomePackTicks); }
    void SaveBoostsTicks(std::string_view value) { Put(SaveKey::BoostsTicks, value); }
    void ClearBoostsTicks();
    std::string GetBoostsTicks() const { return Text(SaveKey::BoostsTicks); }
    // Also sets the field, so that GetIAPItemBought gives true right after the purchase and not
    // only after the next load.
    void SaveIAPItemBought(bool value) { Put(SaveKey::IAPItemBought, m_ReadedData.m_IAPItemBought = value); }
    bool GetIAPItemBought() const { return m_ReadedData.m_IAPItemBought; }
    // Replaces the stored sum. To add a tier of 2 to a sum of 5 the caller passes 7; passing 2
    // would leave 2. SaveIAPsSum works the same way.
    void SaveTierSum(int value) { Put(SaveKey::TierSum, value); }
    int GetTierSum() const { return Int(SaveKey::TierSum); }
    void SaveIAPsSum(int value) { Put(SaveKey::IAPsSum, value); }
    int GetIAPsSum() const { return Int(SaveKey::IAPsSum); }

    // Tutorial progress
    void SaveTutoMainMecs(int part);
    int GetTutoMainMecs() const { return m_ReadedData.m_TUTOMainMecs; }
    // The tutorial saves set field and store together, because the matching gets return the field.
    // After SaveTutoPinata(1), GetTutoPinata gives 1 at once; with the store alone set, a part
    // already done would look undone until the next load. A new tutorial step needs the same pair
    // of writes.
    void SaveTutoPinata(int value) { Put(SaveKey::TUTOPinata, m_ReadedData.m_TUTOPinata = value); }
    int GetTutoPinata() const { return m_ReadedData.m_TUTOPinata; }
    void SaveTutoEdit(int value) { Put(SaveKey::TUTOEdit, m_ReadedData.m_TUTOEdit = value); }
    int GetTutoEdit() const { return m_ReadedData.m_TUTOEdit; }
    void SaveTutoChoza(int value) { Put(SaveKey::TUTOChoza, m_ReadedData.m_TUTOChoza = value); }
    int GetTutoChoza() const { return m_ReadedData.m_TUTOChoza; }
    void SaveTutoPopupVideoAd(int value) { Put(SaveKey::TUTOPopupVideoAd, m_ReadedData.m_TUTOPopupVideoAd = value); }
    int GetTutoPopupVideoAd() const { return m_ReadedData.m_TUTOPopupVideoAd; }
    void SaveTutoPopupCityInfoPart(int value)
    {
        // The save's name ends in Part and the get's in Btn, but both use the TUTOPopupCityInfoBtn
        // field, so they do belong together.
        Put(SaveKey::TUTOPopupCityInfoBtn, m_ReadedData.m_TUTOPopupCityInfoBtn = value);
    }
    int GetTutoPopupCityInfoBtn() const { return m_ReadedData.m_TUTOPopupCityInfoBtn; }
    void SaveTutoIngredients(int value) { Put(SaveKey::TUTOIngredients, m_ReadedData.m_TUTOIngredients = value); }
    int GetTutoIngredients() const { return m_ReadedData.m_TUTOIngredients; }
    // Kept under TUTOHELPBlocks, as SaveTutoProbs is under TUTOHELPProbs: the HELP is in the key
    // and the field but not in the method names.
    void SaveTutoBlocks(int value) { Put(SaveKey::TUTOHELPBlocks, m_ReadedData.m_TUTOHELPBlocks = value); }
    int GetTutoBlocks() const { return m_ReadedData.m_TUTOHELPBlocks; }
    void SaveTutoProbs(int value) { Put(SaveKey::TUTOHELPProbs, m_ReadedData.m_TUTOHELPProbs = value); }
    int GetTutoProbs() const { return m_ReadedData.m_TUTOHELPProbs; }
    void SaveTutoExtraCarne(int value) { Put(SaveKey::TUTOExtraCarne, m_ReadedData.m_TUTOExtraCarne = value); }
    int GetTutoExtraCarne() const { return m_ReadedData.m_TUTOExtraCarne; }
    void SaveTutoZantaSuerte(int value) { Put(SaveKey::TUTOZantaSuerte, m_ReadedData.m_TUTOZantaSuerte = value); }
    int GetTutoZantaSuerte() const { return m_ReadedData.m_TUTOZantaSuerte; }
    void SaveTutoMenu(int value) { Put(SaveKey::TUTOMenu, m_ReadedData.m_TUTOMenu = value); }
    int GetTutoMenu() const { return m_ReadedData.m_TUTOMenu; }
    void SaveTutoStats(int value) { Put(SaveKey::TUTOStats, m_ReadedData.m_TUTOStats = value); }
    int GetTutoStats() const { return m_ReadedData.m_TUTOStats; }
    void SaveTutoAchievements(int value) { Put(SaveKey::TUTOAchievements, m_ReadedData.m_TUTOAchievements = value); }
    int GetTutoAchievements() const { return m_ReadedData.m_TUTOAchievements; }
    void SaveTutoNotifPopup(int value) { Put(SaveKey::TUTONotifPopup, m_ReadedData.m_TUTONotifPopup = value); }
    int GetTutoNotifPopup() const { return m_ReadedData.m_TUTONotifPopup; }
    void SaveTutoGameReset(int value) { Put(SaveKey::TUTOGameReset, m_ReadedData.m_TUTOGameReset = value); }
    int GetTutoGameReset() const { return m_ReadedData.m_TUTOGameReset; }
    void SaveTutoChefs(int value) { Put(SaveKey::TUTOChefs, m_ReadedData.m_TUTOChefs = value); }
    int GetTutoChefs() const { return m_ReadedData.m_TUTOChefs; }
    void SaveTutoZeroEnergy(int value) { Put(SaveKey::TUTOZeroEnergy, m_ReadedData.m_TUTOZeroEnergy = value); }
    int GetTutoZeroEnergy() const { return m_ReadedData.m_TUTOZeroEnergy; }
    void SaveTutoRelics(int value) { Put(SaveKey::TUTORelics, m_ReadedData.m_TUTORelics = value); }
    int GetTutoRelics() const { return m_ReadedData.m_TUTORelics; }
    void SaveTutoPrestige(int value) { Put(SaveKey::TUTOPrestige, m_ReadedData.m_TUTOPrestige = value); }
    int GetTutoPrestige() const { return m_ReadedData.m_TUTOPrestige; }
    void SaveTutoMapPieces(int value) { Put(SaveKey::TUTOMapPieces, m_ReadedData.m_TUTOMapPieces = value); }
    int GetTutoMapPieces() const { return m_ReadedData.m_TUTOMapPieces; }
    void SaveTutoGodStatue(int value) { Put(SaveKey::TUTOGodStatue, m_ReadedData.m_TUTOGodStatue = value); }
    int GetTutoGodStatue() const { return m_ReadedData.m_TUTOGodStatue; }
    void SaveTutoFreeTacoTapper(int value)
    {
        // This is the tapper's tutorial progress, a different key from FreeTacoTapperTUTOEnd. The
        // progress is answered from the field and the other from the store.
        Put(SaveKey::TUTOFreeTacoTapper, m_ReadedData.m_TUTOFreeTacoTapper = value);
    }
    int GetTutoFreeTacoTapper() const { return m_ReadedData.m_TUTOFreeTacoTapper; }
    void SaveTutoResetRitual(int value) { Put(SaveKey::TUTOResetRitual, m_ReadedData.m_TUTOResetRitual = value); }
    int GetTutoResetRitual() const { return m_ReadedData.m_TUTOResetRitual; }

    // What a save of the first format is owed
    int GetLoyaltyCoins() const { return m_ReadedData.m_LoyaltyCoins; }
    // The loyalty values have gets but no public save, so callers can read what is owed and cannot
    // set it through this class. What they see is the state at the last load.
    int GetLoyaltySlots() const { return m_ReadedData.m_LoyaltySlots; }
    int GetLoyaltySlotsCoins() const { return m_ReadedData.m_LoyaltySlotsCoins; }
    int GetLoyaltyTacosCoins() const { return m_ReadedData.m_LoyaltyTacosCoins; }
    int GetLoyaltyRestaurants() const { return m_ReadedData.m_LoyaltyRestaurants; }
    int GetLoyaltyCarnes() const { return m_ReadedData.m_LoyaltyCarnes; }
    double GetLoyaltyTacos() const;
    // Only exactly 1 counts as enabled; 0, 2 or a negative number all give false.
    bool GetLoyaltyEnabled() const { return m_ReadedData.m_LoyaltyEnabled == 1; }

    // Settings and services
    void SaveLanguage(int value) { Put(SaveKey::Language, value); }
    // SaveLanguage changes the store alone. With 0 loaded, a switch to 2 still reads as 0 here
    // until the next load, so the code that switches must pass the new language on itself.
    int GetLanguage() const { return m_ReadedData.m_Language; }
    void SaveUnmutedMusic(bool value) { Put(SaveKey::UnmutedMusic, value); }
    // The flag says that music is on, not that it is muted: 1 means it plays. It is the loaded
    // state, so a settings screen cannot read back its own change through this.
    bool GetUnmutedMusic() const { return m_ReadedData.m_UnmutedMusic == 1; }
    void SaveUnmutedSounds(bool value) { Put(SaveKey::UnmutedSounds, value); }
    bool GetUnmutedSounds() const { return m_ReadedData.m_UnmutedSounds == 1; }
    void SavePurpleAreaState(int value) { Put(SaveKey::PurpleAreaState, value); }
    int GetPurpleAreaState() const { return m_ReadedData.m_PurpleAreaState; }
    void SaveHasRated(int value) { Put(SaveKey::HasRated, value); }
    int GetHasRated() const { return Int(SaveKey::HasRated); }
    void SaveNotificationPermission(bool value) { Put(SaveKey::NotifsPermission, value); }
    // Stored as an int and compared with 1, so any other number means no permission. Unlike the
    // music and sound flags it is read from the store, and a change shows at once.
    bool GetNotificationPermission() const { return Int(SaveKey::NotifsPermission) == 1; }
    void SaveNotificationFirstRestaurant(bool value) { Put(SaveKey::NotifFirstRestaurant, value); }
    bool GetNotificationFirstRestaurant() const { return Int(SaveKey::NotifFirstRestaurant) == 1; }
    void SaveNotificationLastRestaurant(bool value) { Put(SaveKey::NotifLastRestaurant, value); }
    bool GetNotificationLastRestaurant() const { return Int(SaveKey::NotifLastRestaurant) == 1; }
    void SaveNotifsIDsToCancel(std::string_view value) { Put(SaveKey::NotifsIDsToCancel, value); }
    // One text for all the IDs, returned exactly as it was saved; splitting it is left to the
    // caller.
    std::string GetNotifsIDsToCancel() const { return Text(SaveKey::NotifsIDsToCancel); }
    void SaveUserGameServicesPermissions(bool value) { Put(SaveKey::GMUserPermission, value); }
    bool GetUserGameServicesPermissions();
    // Sets the field too, since GetDummy returns the field.
    void SaveDummy(bool value) { Put(SaveKey::Dummy, m_ReadedData.m_Dummy = value); }
    bool GetDummy() const { return m_ReadedData.m_Dummy; }

    // Stays 0 until it is set. As LoadSavedData may write the defaults of a new game, the value
    // has to be in place before that call.
    int m_StartingChiliCoins = 0; // a new game's, from assets/balance/game.toml

private:
    void CreateData();

    // The overload is chosen by the argument's type, and with it the type in which the key is
    // stored. All the overloads are static and have no object to update, so a save whose get
    // returns a field must set that field itself. A long or an unsigned fits no overload better
    // than the rest and does not compile; the caller has to convert it first.
    static void Put(SaveKey::Name key, int value);
    // Keeps flags as the ints 1 and 0, which is what the gets that compare with 1 or call Int rely
    // on.
    static void Put(SaveKey::Name key, bool value) { Put(key, value ? 1 : 0); }
    static void Put(SaveKey::Name key, float value);
    // Amounts of tacos come through here and must not be cut to a float on the way: a float cannot
    // hold 16777217 and would turn it into 16777216.
    static void Put(SaveKey::Name key, double value);
    // The text must hold neither $ nor @, because the save string uses both as separators and has
    // no way to escape them.
    static void Put(SaveKey::Name key, std::string_view value);
    // Needed for plain literals. Without it a const char* would go to the bool overload, since a
    // pointer converts to bool by a built-in conversion and that wins over building a string_view.
    // The key would then hold 1 instead of the text.
    static void Put(SaveKey::Name key, const char* value) { Put(key, std::string_view(value)); }
    // Reads keys that were stored as an int or a bool. Int, Float and Text each have to be used on
    // a key that was Put in the same type.
    static int Int(SaveKey::Name key);
    // There is no such reader for a double: the inline gets of doubles return fields of
    // m_ReadedData instead.
    static float Float(SaveKey::Name key);
    static std::string Text(SaveKey::Name key);

    // The values as of the last load, plus what some saves assign since. Before a new get returns
    // a field from here, check that its save assigns the field too, or that its callers can live
    // with the loaded value; otherwise read the store.
    ReadedData m_ReadedData;
};

} // namespace zanto
