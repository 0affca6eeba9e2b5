#pragma once

#include "core/save/save_keys.h"

#include <array>

// The shape of a saved game, for code that deals with it as a whole.
namespace zanto::SaveDataUtils {

// The perks are saved as one flag for each planet.
inline constexpr int PlanetCount = 38;

// The main keys, oldest first. The three of the bonus slots are followed by a restaurant's number in the store.
inline constexpr auto SaveKeys = [] {
    using namespace SaveKey;
    // clang-format off
    return std::array<Name, 92>{
        CreatedData, PremiumCoin, TacoLevel, CurCarne, CheckoutTime, Tacos, TacosThisReset, SwipesThisReset,
        IngrUsedThisReset, DropsCollectedThisReset, NormalPinatasOpened, SuperPinatasOpened, MaxBonusSalsaReached,
        QuestsCompleted, ZantaSuertesTriggered, TacosAllTime, SwipesAllTime, IngrUsedAllTime, DropsCollectedAllTime,
        GameResets, CosmicSeedsGenerated, CosmicSeedsAmount, RestaurantCount, IngredientInvData, IngredientUnlockData,
        RelicInvData, RelicUnlockData, "V2_BonusSlot0", "V2_BonusSlot1", "V2_BonusSlot2", PinataStock, PinataTacos,
        ActiveEvent, EventOfflineTime, EventOnlineTime, EventManagerState, EventCounterTime, EventGoodChanceIDx,
        LastSavedTick, EventBonus, ChiliCoinThisDay, ThisDay, ThisYear, TUTOMainMecs, TUTOPinata, TUTOEdit, TUTOChoza,
        TUTOPopupVideoAd, TUTOPopupCityInfoBtn, TUTOIngredients, TUTOHELPBlocks, TUTOHELPProbs, TUTOExtraCarne,
        TUTOZantaSuerte, TUTOMenu, TUTOStats, TUTOAchievements, TUTONotifPopup, TUTOGameReset, TUTOChefs,
        TUTOZeroEnergy, TUTORelics, TUTOPrestige, TUTOMapPieces, TUTOGodStatue, WelcomePackItem, WelcomePackTicks,
        BoostsTicks, PlayedTime, TotalPlayedTime, IAPItemBought, MultiPinataPending, PurpleAreaState, Medals,
        LuckyChanceTriggered, LoyaltyCoins, LoyaltySlots, LoyaltySlotsCoins, LoyaltyTacos, LoyaltyTacosCoins,
        LoyaltyRestaurants, LoyaltyCarnes, LoyaltyEnabled, FreeTacoTapperState, FreeTacoTapperTime,
        FreeTacoTapperBonus, FreeTacoTapperTUTOEnd, TUTOFreeTacoTapper, TUTOResetRitual, GlobalRestaurantCount,
        GlobalCarneCount, Dummy};
    // clang-format on
}();

} // namespace zanto::SaveDataUtils
