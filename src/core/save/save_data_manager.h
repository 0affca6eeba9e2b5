// The owner of the saved game: a save and a get for every key, the defaults of a new game, and the save string.
//
// Saves go to the preference store at once. A get that returns a field of m_ReadedData answers as of the last
// LoadSavedData, unless its save updates that field too.
#pragma once

#include "core/base/taco_base.h"
#include "core/save/readed_data.h"
#include "core/save/save_keys.h"

#include <string>
#include <string_view>

namespace zanto {

class SaveDataManager : public TacoBase, public Single<SaveDataManager> {
public:
    /// Fills the cache, at every start and return. Until the save counts as created it writes the defaults first.
    void LoadSavedData();
    /// Whether the store holds a game that has got past the tutorial's first part, in either format.
    static bool IsSaveCreated();

    // The save string: the whole game as one text
    std::string GetGameSaveStr() const;
    /// Parks a save string and reloads the scene, whose start-up unpacks it.
    void SetupAndRestartGameSaveStr(std::string_view saveStr);
    /// Lays the parked save string over the store's keys.
    void DecriptSavedGame();
    void CopyGameStateToClipboard() const;
    // One entry of the save string; empty when the store lacks the key.
    static std::string EncriptPlayerPrefStr(std::string_view key);
    static std::string EncriptPlayerPrefInt(std::string_view key);
    static std::string EncriptPlayerPrefFloat(std::string_view key);

    // Currencies
    void SavePremiumCoin(int value) { Put(Key::PremiumCoin, value); }
    int GetPremiumCoin() const { return m_ReadedData.m_PremiumCoin; }
    void SaveMedals(int value) { Put(Key::Medals, value); }
    int GetMedals() const { return m_ReadedData.m_Medals; }
    void SaveTacosAmount(double value) { Put(Key::Tacos, value); }
    double GetTacos() const { return m_ReadedData.m_Tacos; }
    void SaveCosmicSeedsAmount(double value) { Put(Key::CosmicSeedsAmount, value); }
    double GetCosmicSeedsAmount() const { return m_ReadedData.m_CosmicSeedsAmount; }
    void SaveCosmicSeedsGenerated(double value) { Put(Key::CosmicSeedsGenerated, value); }
    double GetCosmicSeedsGenerated() const { return m_ReadedData.m_CosmicSeedsGenerated; }
    void SaveChilicoinThisDay(int value) { Put(Key::ChiliCoinThisDay, m_ReadedData.m_ChiliCoinThisDay = value); }
    int GetChilicoinThisDay() const { return m_ReadedData.m_ChiliCoinThisDay; }

    // Counters
    void SaveTacosThisReset(double value) { Put(Key::TacosThisReset, value); }
    double GetTacosThisReset() const { return m_ReadedData.m_TacosThisReset; }
    void SaveSwipesThisReset(double value) { Put(Key::SwipesThisReset, value); }
    double GetSwipesThisReset() const { return m_ReadedData.m_SwipesThisReset; }
    void SaveTacosAllTime(double value) { Put(Key::TacosAllTime, value); }
    double GetTacosAllTime() const { return m_ReadedData.m_TacosAllTime; }
    void SaveSwipesAllTime(double value) { Put(Key::SwipesAllTime, value); }
    double GetSwipesAllTime() const { return m_ReadedData.m_SwipesAllTime; }
    void SaveIngrUsedThisReset(int value) { Put(Key::IngrUsedThisReset, value); }
    int GetIngrUsedThisReset() const { return m_ReadedData.m_IngrUsedThisReset; }
    void SaveDropsCollectedThisReset(int value) { Put(Key::DropsCollectedThisReset, value); }
    int GetDropsCollectedThisReset() const { return m_ReadedData.m_DropsCollectedThisReset; }
    void SaveIngrUsedAllTime(int value) { Put(Key::IngrUsedAllTime, value); }
    int GetIngrUsedAllTime() const { return m_ReadedData.m_IngrUsedAllTime; }
    void SaveDropsCollectedAllTime(int value) { Put(Key::DropsCollectedAllTime, value); }
    int GetDropsCollectedAllTime() const { return m_ReadedData.m_DropsCollectedAllTime; }
    void SaveNormalPinatasOpened(int value) { Put(Key::NormalPinatasOpened, value); }
    int GetNormalPinatasOpened() const { return m_ReadedData.m_NormalPinatasOpened; }
    void SaveSuperPinatasOpened(int value) { Put(Key::SuperPinatasOpened, value); }
    int GetSuperPinatasOpened() const { return m_ReadedData.m_SuperPinatasOpened; }
    void SaveQuestsCompleted(int value) { Put(Key::QuestsCompleted, value); }
    int GetQuestsCompleted() const { return m_ReadedData.m_QuestsCompleted; }
    void SaveZantaSuertesTriggered(int value) { Put(Key::ZantaSuertesTriggered, value); }
    int GetZantaSuertesTriggered() const { return m_ReadedData.m_ZantaSuertesTriggered; }
    void SaveLuckyChanceTriggered(int value) { Put(Key::LuckyChanceTriggered, value); }
    int GetLuckyChanceTriggered() const { return m_ReadedData.m_LuckyChanceTriggered; }
    void SaveGameResets(int value) { Put(Key::GameResets, value); }
    int GetGameResets() const { return m_ReadedData.m_GameResets; }
    void SaveMaxBonusSalsaReached(float value) { Put(Key::MaxBonusSalsaReached, value); }
    float GetMaxBonusSalsaReached() const { return m_ReadedData.m_MaxBonusSalsaReached; }
    void SaveGlobalRestaurantCount(int value) { Put(Key::GlobalRestaurantCount, value); }
    int GetGlobalRestaurantCount() const { return m_ReadedData.m_GlobalRestaurantCount; }
    void SaveGlobalCarneCount(int value) { Put(Key::GlobalCarneCount, value); }
    int GetGlobalCarneCount() const { return m_ReadedData.m_GlobalCarneCount; }

    // Time
    void SaveCheckoutTime(std::string_view value) { Put(Key::CheckoutTime, value); }
    const std::string& GetCheckoutTime() const { return m_ReadedData.m_CheckOutTime; }
    void SaveLastSavedTick(int value) { Put(Key::LastSavedTick, value); }
    int GetLastSavedTick() const { return Int(Key::LastSavedTick); }
    void SaveThisDay(int dayOfYear, int year);
    int GetThisDay() const { return m_ReadedData.m_ThisDay; }
    int GetThisYear() const { return m_ReadedData.m_ThisYear; }
    void SavePlayedTime(std::string_view value) { Put(Key::PlayedTime, value); }
    std::string GetPlayedTime();
    void SaveTotalPlayedTime(std::string_view value) { Put(Key::TotalPlayedTime, value); }
    std::string GetTotalPlayedTime();
    std::string GetInstallDate() const { return Text(Key::InstallDate); }

    // Carnes and the city
    void SaveTacoLevel(std::string_view value) { Put(Key::TacoLevel, value); }
    const std::string& GetTacoLevel() const { return m_ReadedData.m_TacoLevel; }
    void SaveCurCarne(int value) { Put(Key::CurCarne, value); }
    short GetCurCarne() const { return m_ReadedData.m_CurCarne; }
    void SaveRestaurantCount(int value) { Put(Key::RestaurantCount, value); }
    int GetRestaurantCount() const { return m_ReadedData.m_RestaurantCount; }
    void SaveRestaurantData(int index, std::string_view record);
    std::string GetRestaurantData(int index) const;
    void SaveBonusSlot(int slotID, int restID, std::string_view record);
    std::string GetBonusSlot(int slotID, int restID) const;

    // Inventory, perks and the reset
    void SaveIngredientInvData(std::string_view value) { Put(Key::IngredientInvData, value); }
    const std::string& GetIngredientInvData() const { return m_ReadedData.m_IngredientInvData; }
    void SaveIngredientUnlockData(std::string_view value) { Put(Key::IngredientUnlockData, value); }
    const std::string& GetIngredientUnlockData() const { return m_ReadedData.m_IngredientUnlockData; }
    void SaveRelicInvData(std::string_view value) { Put(Key::RelicInvData, value); }
    const std::string& GetRelicInvData() const { return m_ReadedData.m_RelicInvData; }
    void SaveRelicUnlockData(std::string_view value) { Put(Key::RelicUnlockData, value); }
    const std::string& GetRelicUnlockData() const { return m_ReadedData.m_RelicUnlockData; }
    void SavePerksInfo(std::string_view value) { Put(Key::Perks, value); }
    std::string GetPerksInfo() const { return Text(Key::Perks); }
    void SaveVHRelicPermission(int value) { Put(Key::VHRelic, value); }
    int GetVHRelicPermission() const { return Int(Key::VHRelic); }
    void SaveResetStatus(int value) { Put(Key::ResetStatus, value); }
    int GetResetStatus();

    // Piñatas
    void SavePinatasInStock(int value) { Put(Key::PinataStock, value); }
    short GetPinatasInStock() const { return m_ReadedData.m_PinataStock; }
    void SaveTimeToNextPinata(float value) { Put(Key::PinataTacos, value); }
    float GetTimeToPinata() const { return m_ReadedData.m_TimeToNextPinata; }
    void SaveMultiPinataPending(int value) { Put(Key::MultiPinataPending, m_ReadedData.m_MultiPinataPending = value); }
    int GetMultiPinataPending() const { return m_ReadedData.m_MultiPinataPending; }
    void SaveTalismanPinataCooldown(int value) { Put(Key::TalismanPinataCooldown, value); }
    int GetTalismanPinataCooldown() const { return Int(Key::TalismanPinataCooldown); }

    // Random events
    void SaveActiveEvent(int value) { Put(Key::ActiveEvent, value); }
    int GetActiveEvent() const { return Int(Key::ActiveEvent); }
    void SaveEventOfflineTime(std::string_view value) { Put(Key::EventOfflineTime, value); }
    std::string GetEventOfflineTime() const { return Text(Key::EventOfflineTime); }
    void SaveEventOnlineTime(float value) { Put(Key::EventOnlineTime, value); }
    float GetEventOnlineTime() const { return Float(Key::EventOnlineTime); }
    void SaveEventManagerState(int value) { Put(Key::EventManagerState, value); }
    int GetEventManagerState() const { return Int(Key::EventManagerState); }
    void SaveEventCounterTime(int value) { Put(Key::EventCounterTime, value); }
    int GetEventCounterTime() const { return Int(Key::EventCounterTime); }
    void SaveEventGoodChanceIDx(int value) { Put(Key::EventGoodChanceIDx, value); }
    int GetEventGoodChanceIDx() const { return Int(Key::EventGoodChanceIDx); }
    void SaveEventCalculatedBonus(float value) { Put(Key::EventBonus, m_ReadedData.m_EventBonus = value); }
    float GetEventBonus() const { return m_ReadedData.m_EventBonus; }
    void SaveJarronesKey(int value) { Put(Key::JarronesKey, value); }
    int GetJarronesKey() const { return Int(Key::JarronesKey); }
    void SaveForceZantaSuerteCount(int value) { Put(Key::ForceZantaSuerteCount, value); }
    int GetForceZantaSuerteCount() const { return Int(Key::ForceZantaSuerteCount); }
    void SaveZantaSuertePlusAvailable(bool available);
    bool GetZantaSuertePlusAvailable() const;

    // Quests
    void SaveQuestStatus(int value) { Put(Key::QuestStatus, value); }
    int GetQuestStatus() const { return Int(Key::QuestStatus); }
    void SaveQuestType(int value) { Put(Key::QuestType, value); }
    int GetQuestType() const { return Int(Key::QuestType); }
    void SaveQuestCurAmount(int value) { Put(Key::QuestCurAmount, value); }
    int GetQuestCurAmount() const { return Int(Key::QuestCurAmount); }
    void SaveQuestAmountNeeded(int value) { Put(Key::QuestAmountNeeded, value); }
    int GetQuestAmountNeeded() const { return Int(Key::QuestAmountNeeded); }
    void SaveQuestIteration(int value) { Put(Key::QuestIteration, value); }
    int GetQuestIteration() const { return Int(Key::QuestIteration); }
    void SaveQuestProgress(int value) { Put(Key::QuestProgress, value); }
    int GetQuestProgress() const { return Int(Key::QuestProgress); }

    // Tappers
    void SaveAutoTapTicks(int value) { Put(Key::AutoTapTicks, value); }
    int GetAutoTapTicks() const { return Int(Key::AutoTapTicks); }
    void SaveAutoTapCooldown(int value) { Put(Key::AutoTapCooldown, value); }
    int GetAutoTapCooldown() const { return Int(Key::AutoTapCooldown); }
    void SaveFreeTacoTapperState(int value) { Put(Key::FreeTacoTapperState, value); }
    int GetFreeTacoTapperState() const { return Int(Key::FreeTacoTapperState); }
    void SaveFreeTacoTapperCounterTime(int value) { Put(Key::FreeTacoTapperTime, value); }
    int GetFreeTacoTapperCounterTime() const { return Int(Key::FreeTacoTapperTime); }
    void SaveFreeTacoTapperCalculatedBonus(float value)
    {
        Put(Key::FreeTacoTapperBonus, m_ReadedData.m_FreeTacoTapperBonus = value);
    }
    float GetFreeTacoTapperBonus() const { return m_ReadedData.m_FreeTacoTapperBonus; }
    void SaveFreeTacoTapperTUTOEnd(int value) { Put(Key::FreeTacoTapperTUTOEnd, value); }
    int GetFreeTacoTapperTUTOEnd() const { return Int(Key::FreeTacoTapperTUTOEnd); }

    // The store
    void SaveTacoClonerStatus(bool value) { Put(Key::TacoClonerStatus, value); }
    int GetTacoClonerStatus() const { return Int(Key::TacoClonerStatus); }
    void SaveChiliClonerStatus(bool value) { Put(Key::ChiliClonerStatus, value); }
    int GetChiliClonerStatus() const { return Int(Key::ChiliClonerStatus); }
    void SaveAutoTapStatus(bool value) { Put(Key::AutoTapStatus, value); }
    int GetAutoTapStatus() const { return Int(Key::AutoTapStatus); }
    void SaveTalismanZantaSuertePlusStatus(bool value) { Put(Key::TalismanZantaSuertePlusStatus, value); }
    int GetTalismanZantaSuertePlusStatus() const { return Int(Key::TalismanZantaSuertePlusStatus); }
    void SaveTalismanPinataStatus(bool value) { Put(Key::TalismanPinataStatus, value); }
    int GetTalismanPinataStatus() const { return Int(Key::TalismanPinataStatus); }
    void SaveTalismanPlanetSeedStatus(bool value) { Put(Key::TalismanPlanetSeedStatus, value); }
    int GetTalismanPlanetSeedStatus() const { return Int(Key::TalismanPlanetSeedStatus); }
    void SaveTacoTapActive(bool value) { Put(Key::TacoTapActive, value); }
    int GetTacoTapActive() const { return Int(Key::TacoTapActive); }
    void SaveTacoTapStatus(int value) { Put(Key::TacoTapStatus, value); }
    int GetTacoTapStatus() const { return Int(Key::TacoTapStatus); }
    void SaveWelcomePack(bool bought);
    bool GetWelcomePackStatus() const { return m_ReadedData.m_WelcomePackItem; }
    void SaveWelcomePackTicks(int value) { Put(Key::WelcomePackTicks, value); }
    int GetWelcomPackTicks() const { return Int(Key::WelcomePackTicks); }
    void SaveBoostsTicks(std::string_view value) { Put(Key::BoostsTicks, value); }
    std::string GetBoostsTicks() const { return Text(Key::BoostsTicks); }
    void SaveIAPItemBought(bool value) { Put(Key::IAPItemBought, m_ReadedData.m_IAPItemBought = value); }
    bool GetIAPItemBought() const { return m_ReadedData.m_IAPItemBought; }
    void SaveTierSum(int value) { Put(Key::TierSum, value); }
    int GetTierSum() const { return Int(Key::TierSum); }
    void SaveIAPsSum(int value) { Put(Key::IAPsSum, value); }
    int GetIAPsSum() const { return Int(Key::IAPsSum); }

    // Tutorial progress
    void SaveTutoMainMecs(int part);
    int GetTutoMainMecs() const { return m_ReadedData.m_TUTOMainMecs; }
    void SaveTutoPinata(int value) { Put(Key::TUTOPinata, m_ReadedData.m_TUTOPinata = value); }
    int GetTutoPinata() const { return m_ReadedData.m_TUTOPinata; }
    void SaveTutoEdit(int value) { Put(Key::TUTOEdit, m_ReadedData.m_TUTOEdit = value); }
    int GetTutoEdit() const { return m_ReadedData.m_TUTOEdit; }
    void SaveTutoChoza(int value) { Put(Key::TUTOChoza, m_ReadedData.m_TUTOChoza = value); }
    int GetTutoChoza() const { return m_ReadedData.m_TUTOChoza; }
    void SaveTutoPopupVideoAd(int value) { Put(Key::TUTOPopupVideoAd, m_ReadedData.m_TUTOPopupVideoAd = value); }
    int GetTutoPopupVideoAd() const { return m_ReadedData.m_TUTOPopupVideoAd; }
    void SaveTutoPopupCityInfoPart(int value)
    {
        Put(Key::TUTOPopupCityInfoBtn, m_ReadedData.m_TUTOPopupCityInfoBtn = value);
    }
    int GetTutoPopupCityInfoBtn() const { return m_ReadedData.m_TUTOPopupCityInfoBtn; }
    void SaveTutoIngredients(int value) { Put(Key::TUTOIngredients, m_ReadedData.m_TUTOIngredients = value); }
    int GetTutoIngredients() const { return m_ReadedData.m_TUTOIngredients; }
    void SaveTutoBlocks(int value) { Put(Key::TUTOHELPBlocks, m_ReadedData.m_TUTOHELPBlocks = value); }
    int GetTutoBlocks() const { return m_ReadedData.m_TUTOHELPBlocks; }
    void SaveTutoProbs(int value) { Put(Key::TUTOHELPProbs, m_ReadedData.m_TUTOHELPProbs = value); }
    int GetTutoProbs() const { return m_ReadedData.m_TUTOHELPProbs; }
    void SaveTutoExtraCarne(int value) { Put(Key::TUTOExtraCarne, m_ReadedData.m_TUTOExtraCarne = value); }
    int GetTutoExtraCarne() const { return m_ReadedData.m_TUTOExtraCarne; }
    void SaveTutoZantaSuerte(int value) { Put(Key::TUTOZantaSuerte, m_ReadedData.m_TUTOZantaSuerte = value); }
    int GetTutoZantaSuerte() const { return m_ReadedData.m_TUTOZantaSuerte; }
    void SaveTutoMenu(int value) { Put(Key::TUTOMenu, m_ReadedData.m_TUTOMenu = value); }
    int GetTutoMenu() const { return m_ReadedData.m_TUTOMenu; }
    void SaveTutoStats(int value) { Put(Key::TUTOStats, m_ReadedData.m_TUTOStats = value); }
    int GetTutoStats() const { return m_ReadedData.m_TUTOStats; }
    void SaveTutoAchievements(int value) { Put(Key::TUTOAchievements, m_ReadedData.m_TUTOAchievements = value); }
    int GetTutoAchievements() const { return m_ReadedData.m_TUTOAchievements; }
    void SaveTutoNotifPopup(int value) { Put(Key::TUTONotifPopup, m_ReadedData.m_TUTONotifPopup = value); }
    int GetTutoNotifPopup() const { return m_ReadedData.m_TUTONotifPopup; }
    void SaveTutoGameReset(int value) { Put(Key::TUTOGameReset, m_ReadedData.m_TUTOGameReset = value); }
    int GetTutoGameReset() const { return m_ReadedData.m_TUTOGameReset; }
    void SaveTutoChefs(int value) { Put(Key::TUTOChefs, m_ReadedData.m_TUTOChefs = value); }
    int GetTutoChefs() const { return m_ReadedData.m_TUTOChefs; }
    void SaveTutoZeroEnergy(int value) { Put(Key::TUTOZeroEnergy, m_ReadedData.m_TUTOZeroEnergy = value); }
    int GetTutoZeroEnergy() const { return m_ReadedData.m_TUTOZeroEnergy; }
    void SaveTutoRelics(int value) { Put(Key::TUTORelics, m_ReadedData.m_TUTORelics = value); }
    int GetTutoRelics() const { return m_ReadedData.m_TUTORelics; }
    void SaveTutoPrestige(int value) { Put(Key::TUTOPrestige, m_ReadedData.m_TUTOPrestige = value); }
    int GetTutoPrestige() const { return m_ReadedData.m_TUTOPrestige; }
    void SaveTutoMapPieces(int value) { Put(Key::TUTOMapPieces, m_ReadedData.m_TUTOMapPieces = value); }
    int GetTutoMapPieces() const { return m_ReadedData.m_TUTOMapPieces; }
    void SaveTutoGodStatue(int value) { Put(Key::TUTOGodStatue, m_ReadedData.m_TUTOGodStatue = value); }
    int GetTutoGodStatue() const { return m_ReadedData.m_TUTOGodStatue; }
    void SaveTutoFreeTacoTapper(int value) { Put(Key::TUTOFreeTacoTapper, m_ReadedData.m_TUTOFreeTacoTapper = value); }
    int GetTutoFreeTacoTapper() const { return m_ReadedData.m_TUTOFreeTacoTapper; }
    void SaveTutoResetRitual(int value) { Put(Key::TUTOResetRitual, m_ReadedData.m_TUTOResetRitual = value); }
    int GetTutoResetRitual() const { return m_ReadedData.m_TUTOResetRitual; }

    // What a save of the first format is owed
    int GetLoyaltyCoins() const { return m_ReadedData.m_LoyaltyCoins; }
    int GetLoyaltySlots() const { return m_ReadedData.m_LoyaltySlots; }
    int GetLoyaltySlotsCoins() const { return m_ReadedData.m_LoyaltySlotsCoins; }
    int GetLoyaltyTacosCoins() const { return m_ReadedData.m_LoyaltyTacosCoins; }
    int GetLoyaltyRestaurants() const { return m_ReadedData.m_LoyaltyRestaurants; }
    int GetLoyaltyCarnes() const { return m_ReadedData.m_LoyaltyCarnes; }
    double GetLoyaltyTacos() const;
    bool GetLoyaltyEnabled() const { return m_ReadedData.m_LoyaltyEnabled == 1; }

    // Settings and services
    void SaveLanguage(int value) { Put(Key::Language, value); }
    int GetLanguage() const { return m_ReadedData.m_Language; }
    void SaveUnmutedMusic(bool value) { Put(Key::UnmutedMusic, value); }
    bool GetUnmutedMusic() const { return m_ReadedData.m_UnmutedMusic == 1; }
    void SaveUnmutedSounds(bool value) { Put(Key::UnmutedSounds, value); }
    bool GetUnmutedSounds() const { return m_ReadedData.m_UnmutedSounds == 1; }
    void SavePurpleAreaState(int value) { Put(Key::PurpleAreaState, value); }
    int GetPurpleAreaState() const { return m_ReadedData.m_PurpleAreaState; }
    void SaveHasRated(int value) { Put(Key::HasRated, value); }
    int GetHasRated() const { return Int(Key::HasRated); }
    void SaveNotificationPermission(bool value) { Put(Key::NotifsPermission, value); }
    bool GetNotificationPermission() const { return Int(Key::NotifsPermission) == 1; }
    void SaveNotificationFirstRestaurant(bool value) { Put(Key::NotifFirstRestaurant, value); }
    bool GetNotificationFirstRestaurant() const { return Int(Key::NotifFirstRestaurant) == 1; }
    void SaveNotificationLastRestaurant(bool value) { Put(Key::NotifLastRestaurant, value); }
    bool GetNotificationLastRestaurant() const { return Int(Key::NotifLastRestaurant) == 1; }
    void SaveNotifsIDsToCancel(std::string_view value) { Put(Key::NotifsIDsToCancel, value); }
    std::string GetNotifsIDsToCancel() const { return Text(Key::NotifsIDsToCancel); }
    void SaveUserGameServicesPermissions(bool value) { Put(Key::GMUserPermission, value); }
    bool GetUserGameServicesPermissions();
    void SaveDummy(bool value) { Put(Key::Dummy, m_ReadedData.m_Dummy = value); }
    bool GetDummy() const { return m_ReadedData.m_Dummy; }

private:
    void CreateData();

    static void Put(Key::Name key, int value);
    static void Put(Key::Name key, bool value) { Put(key, value ? 1 : 0); }
    static void Put(Key::Name key, float value);
    static void Put(Key::Name key, double value);
    static void Put(Key::Name key, std::string_view value);
    static void Put(Key::Name key, const char* value) { Put(key, std::string_view(value)); }
    static int Int(Key::Name key);
    static float Float(Key::Name key);
    static std::string Text(Key::Name key);

    ReadedData m_ReadedData;
};

} // namespace zanto
