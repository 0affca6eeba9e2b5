/*
 * Ties each constant used in the code to the exact text under which a value lies in the preference
 * store, and declares four functions for keys that contain a number. A constant may be renamed,
 * but its text may not, and in several places the two differ. Name is a plain pointer, so ==
 * between two names compares addresses; compare them as string_view to compare the text. A key
 * added here does not join SaveDataUtils::SaveKeys by itself.
 */
#pragma once

#include <string>

// The name of every key in the preference store that belongs to the saved game. Players' saves hold these, so a name
// never changes.
namespace zanto::SaveKey {

using Name = const char*;

// The save itself
constexpr Name CreatedData = "CreatedData"; // "DONE" once the player has a game worth keeping
constexpr Name Version = "V2_VERSION";
// Being a key of the store, the parked text outlives the scene reload that
// SetupAndRestartGameSaveStr starts.
constexpr Name PendingSave = "V2_GAMESAVE"; // a save string waiting for the next start

// Currencies
constexpr Name PremiumCoin = "V2_PremiumCoin";
constexpr Name Medals = "V2_Medals";
constexpr Name Tacos = "V2_Tacos";
constexpr Name CosmicSeedsAmount = "V2_CosmicSeedsAmount";
// Saved apart from the amount held, so the two can differ.
constexpr Name CosmicSeedsGenerated = "V2_CosmicSeedsGenerated";
constexpr Name ChiliCoinThisDay = "V2_ChiliCoinThisDay";

// Counters
constexpr Name TacosThisReset = "V2_TacosThisReset";
constexpr Name SwipesThisReset = "V2_SwipesThisReset";
constexpr Name TacosAllTime = "V2_TacosAllTime";
constexpr Name SwipesAllTime = "V2_SwipesAllTime";
constexpr Name IngrUsedThisReset = "V2_IngrUsedThisReset";
constexpr Name DropsCollectedThisReset = "V2_DropsCollectedThisReset";
constexpr Name IngrUsedAllTime = "V2_IngrUsedAllTime";
constexpr Name DropsCollectedAllTime = "V2_DropsCollectedAllTime";
constexpr Name NormalPinatasOpened = "V2_NormalPinatasOpened";
constexpr Name SuperPinatasOpened = "V2_SuperPinatasOpened";
constexpr Name QuestsCompleted = "V2_QuestsCompleted";
constexpr Name ZantaSuertesTriggered = "V2_ZantaSuertesTriggered";
constexpr Name LuckyChanceTriggered = "V2_LuckyChanceTriggered";
constexpr Name GameResets = "V2_GameResets";
constexpr Name MaxBonusSalsaReached = "V2_MaxBonusSalsaReached";
// This key and GlobalCarneCount have no V2_ in front, unlike the counters above. Adding it for the
// sake of order would make the counts in players' saves unreachable.
constexpr Name GlobalRestaurantCount = "GlobalRestaurantCount";
constexpr Name GlobalCarneCount = "GlobalCarneCount";

// Time
constexpr Name CheckoutTime = "V2_CheckoutTime";
constexpr Name LastSavedTick = "V2_LastSavedTick";
// Means little without ThisYear, since the same day number comes round each year.
constexpr Name ThisDay = "V2_ThisDay";
constexpr Name ThisYear = "V2_ThisYear";
constexpr Name PlayedTime = "V2_PlayedTime";
constexpr Name TotalPlayedTime = "V2_TotalPlayedTime";
// Not among SaveDataUtils::SaveKeys, although the other time keys are.
constexpr Name InstallDate = "V2_InstallDate";

// Carnes and the city
constexpr Name TacoLevel = "V2_TacoLevel";
constexpr Name CurCarne = "V2_CurCarne";
constexpr Name RestaurantCount = "V2_RestaurantCount";

// Inventory, perks and the reset
constexpr Name IngredientInvData = "V2_IngredientInvData";
constexpr Name IngredientUnlockData = "V2_IngredientUnlockData";
constexpr Name RelicInvData = "V2_RelicInvData";
// The text says RelicInvUnlockData, with an Inv that neither the constant nor the matching
// ingredient key has. The text is what saves hold, so it has to stay.
constexpr Name RelicUnlockData = "V2_RelicInvUnlockData";
constexpr Name Perks = "V2_Perks";
// Another text without the V2_ prefix.
constexpr Name VHRelic = "VHRelic";
constexpr Name ResetStatus = "V2_ResetStatus";

// Piñatas
constexpr Name PinataStock = "V2_PinataStock";
// Holds the time to the next piñata as a float; SaveTimeToNextPinata writes it.
constexpr Name PinataTacos = "V2_PinataTacos";
constexpr Name MultiPinataPending = "V2_MultiPinataPending";
constexpr Name TalismanPinataCooldown = "V2_TalismanPinataCooldown";

// Random events
constexpr Name ActiveEvent = "V2_ActiveEvent";
constexpr Name EventOfflineTime = "V2_EventOfflineTime";
constexpr Name EventOnlineTime = "V2_EventOnlineTime";
constexpr Name EventManagerState = "V2_EventManagerState";
constexpr Name EventCounterTime = "V2_EventCounterTime";
constexpr Name EventGoodChanceIDx = "V2_EventGoodChanceIDx";
// Written by SaveEventCalculatedBonus.
constexpr Name EventBonus = "V2_EventBonus";
constexpr Name JarronesKey = "V2_JarronesKey";
constexpr Name ForceZantaSuerteCount = "V2_ForceZantaSuerteCount";
constexpr Name ZantaSuertePlusAvailable = "V2_ZantaSuertePlusAvailable";

// Quests
constexpr Name QuestStatus = "V2_QuestStatus";
constexpr Name QuestType = "V2_QuestType";
constexpr Name QuestCurAmount = "V2_QuestCurAmount";
constexpr Name QuestAmountNeeded = "V2_QuestAmountNeeded";
constexpr Name QuestIteration = "V2_QuestIteration";
constexpr Name QuestProgress = "V2_QuestProgress";

// Tappers
constexpr Name AutoTapTicks = "V2_AutoTapTicks";
constexpr Name AutoTapCooldown = "V2_AutoTapCooldown";
constexpr Name FreeTacoTapperState = "V2_FreeTacoTapperState";
constexpr Name FreeTacoTapperTime = "V2_FreeTacoTapperTime";
constexpr Name FreeTacoTapperBonus = "V2_FreeTacoTapperBonus";
// Easily mixed up with TUTOFreeTacoTapper below: V2_FreeTacoTapperTUTOEnd and
// V2_TUTOFreeTacoTapper are two keys with values of their own.
constexpr Name FreeTacoTapperTUTOEnd = "V2_FreeTacoTapperTUTOEnd";

// The store
constexpr Name TacoClonerStatus = "V2_TacoClonerStatus";
// An int that is 1 or 0, as its save takes a bool.
constexpr Name ChiliClonerStatus = "V2_ChiliClonerStatus";
constexpr Name AutoTapStatus = "V2_AutoTapStatus";
constexpr Name TalismanZantaSuertePlusStatus = "V2_TalismanZantaSuertePlusStatus";
constexpr Name TalismanPinataStatus = "V2_TalismanPinataStatus";
constexpr Name TalismanPlanetSeedStatus = "V2_TalismanPlanetSeedStatus";
constexpr Name TacoTapActive = "V2_TacoTapActive";
// A number of its own, while TacoTapActive is a flag of 1 or 0.
constexpr Name TacoTapStatus = "V2_TacoTapStatus";
constexpr Name WelcomePackItem = "V2_WelcomePackItem";
constexpr Name WelcomePackTicks = "V2_WelcomePackTicks";
constexpr Name BoostsTicks = "V2_BoostsTicks";
constexpr Name IAPItemBought = "V2_IAPItemBought";
constexpr Name TierSum = "V2_TierSum";
constexpr Name IAPsSum = "V2_IAPsSum";

// Tutorial progress
constexpr Name TUTOMainMecs = "V2_TUTOMainMecs";
constexpr Name TUTOPinata = "V2_TUTOPinata";
constexpr Name TUTOEdit = "V2_TUTOEdit";
constexpr Name TUTOChoza = "V2_TUTOChoza";
constexpr Name TUTOPopupVideoAd = "V2_TUTOPopupVideoAd";
constexpr Name TUTOPopupCityInfoBtn = "V2_TUTOPopupCityInfoBtn";
constexpr Name TUTOIngredients = "V2_TUTOIngredients";
// The manager's methods for this key and the next leave out the HELP.
constexpr Name TUTOHELPBlocks = "V2_TUTOHELPBlocks";
constexpr Name TUTOHELPProbs = "V2_TUTOHELPProbs";
constexpr Name TUTOExtraCarne = "V2_TUTOExtraCarne";
constexpr Name TUTOZantaSuerte = "V2_TUTOZantaSuerte";
constexpr Name TUTOMenu = "V2_TUTOMenu";
constexpr Name TUTOStats = "V2_TUTOStats";
constexpr Name TUTOAchievements = "V2_TUTOAchievements";
constexpr Name TUTONotifPopup = "V2_TUTONotifPopup";
constexpr Name TUTOGameReset = "V2_TUTOGameReset";
constexpr Name TUTOChefs = "V2_TUTOChefs";
constexpr Name TUTOZeroEnergy = "V2_TUTOZeroEnergy";
constexpr Name TUTORelics = "V2_TUTORelics";
constexpr Name TUTOPrestige = "V2_TUTOPrestige";
constexpr Name TUTOMapPieces = "V2_TUTOMapPieces";
constexpr Name TUTOGodStatue = "V2_TUTOGodStatue";
constexpr Name TUTOFreeTacoTapper = "V2_TUTOFreeTacoTapper";
constexpr Name TUTOResetRitual = "V2_TUTOResetRitual";

// What a save of the first format is owed
constexpr Name LoyaltyCoins = "V2_LoyaltyCoins";
constexpr Name LoyaltySlots = "V2_LoyaltySlots";
constexpr Name LoyaltySlotsCoins = "V2_LoyaltySlotsCoins";
constexpr Name LoyaltyTacosCoins = "V2_LoyaltyTacosCoins";
constexpr Name LoyaltyRestaurants = "V2_LoyaltyRestaurants";
constexpr Name LoyaltyCarnes = "V2_LoyaltyCarnes";
// The one loyalty value that the manager gives out as a double.
constexpr Name LoyaltyTacos = "V2_LoyaltyTacos";
constexpr Name LoyaltyEnabled = "V2_LoyaltyEnabled";

// Settings and services
constexpr Name Language = "V2_Language";
// 1 means that music is heard, so this is the opposite of a mute flag. UnmutedSounds reads the
// same way.
constexpr Name UnmutedMusic = "V2_UnmutedMusic";
constexpr Name UnmutedSounds = "V2_UnmutedSounds";
constexpr Name PurpleAreaState = "V2_PurpleAreaState";
constexpr Name HasRated = "V2_HasRated";
constexpr Name NotifsPermission = "V2_NotifsPermission";
constexpr Name NotifFirstRestaurant = "V2_NotifFirstRestaurant";
constexpr Name NotifLastRestaurant = "V2_NotifLastRestaurant";
constexpr Name NotifsIDsToCancel = "V2_NotifsIDsToCancel";
constexpr Name GMUserPermission = "V2_GMUserPermission";
// No V2_ here either.
constexpr Name Dummy = "Dummy";

// Records that their owners write themselves
constexpr Name ExpeditionInfo = "ExpeditionInfo";
// The text is a short form that does not resemble the constant, so search for V2_PTR when looking
// through a stored save.
constexpr Name PerksBoughtThisRun = "V2_PTR";
constexpr Name RootPaidOnArrival = "V2_RootPaidOnArrival"; // the ritual that opened the planets paid for the root
// Restaurant 3 gives V2_R3. The number goes in as it is given.
std::string RestaurantRecord(int restaurant);
// Restaurant 3 gives V2_R3PRESTIGE, a key beside that restaurant's record and not a part of it.
std::string RestaurantPrestige(int restaurant);
// The two numbers follow each other with nothing between them, so the slot has to stay a single
// digit: slot 1 of restaurant 12 gives V2_BonusSlot112, and so would slot 11 of restaurant 2. The
// slots listed in SaveDataUtils::SaveKeys are 0 to 2.
std::string BonusSlotRecord(int slot, int restaurant);
// Achievement 7 gives V2_ACHV_7.
std::string AchievementRecord(int achievement);

} // namespace zanto::SaveKey
