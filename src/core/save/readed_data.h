#pragma once

#include <string>
#include <string_view>

namespace zanto {

// A plain copy of the saved values. Read from the preference store it is SaveDataManager's cache; read from a save
// string it previews a cloud save without touching the store.
class ReadedData {
public:
    // Reads the preference store. Damaged numbers become 0, counts and values that index a list are brought into range,
    // and each value that was mended so is written back.
    void ReadData();
    // Reads a save string; false when it is malformed and must not be restored.
    bool ReadData(std::string_view source);

    // Currencies
    int m_PremiumCoin = 0;
    int m_Medals = 0;
    double m_Tacos = 0;
    double m_CosmicSeedsAmount = 0;
    double m_CosmicSeedsGenerated = 0;
    int m_ChiliCoinThisDay = 0;

    // Counters
    double m_TacosThisReset = 0;
    double m_SwipesThisReset = 0;
    double m_TacosAllTime = 0;
    double m_SwipesAllTime = 0;
    int m_IngrUsedThisReset = 0;
    int m_DropsCollectedThisReset = 0;
    int m_IngrUsedAllTime = 0;
    int m_DropsCollectedAllTime = 0;
    int m_NormalPinatasOpened = 0;
    int m_SuperPinatasOpened = 0;
    int m_QuestsCompleted = 0;
    int m_ZantaSuertesTriggered = 0;
    int m_LuckyChanceTriggered = 0;
    int m_GameResets = 0;
    float m_MaxBonusSalsaReached = 0;
    int m_GlobalRestaurantCount = 0;
    int m_GlobalCarneCount = 0;

    // Time
    std::string m_CheckOutTime;
    int m_ThisDay = 0;
    int m_ThisYear = 0;
    std::string m_PlayedTime;
    std::string m_TotalPlayedTime;

    // Carnes and the city
    std::string m_TacoLevel;
    short m_CurCarne = 0;
    int m_RestaurantCount = 0;

    // Inventory, perks and the reset
    std::string m_IngredientInvData;
    std::string m_IngredientUnlockData;
    std::string m_RelicInvData;
    std::string m_RelicUnlockData;

    // Piñatas
    short m_PinataStock = 0;
    float m_TimeToNextPinata = 0;
    int m_MultiPinataPending = 0;

    // Random events
    float m_EventBonus = 0;

    // Tappers
    float m_FreeTacoTapperBonus = 0;

    // The store
    bool m_WelcomePackItem = false;
    bool m_IAPItemBought = false;

    // Tutorial progress
    int m_TUTOMainMecs = 0;
    int m_TUTOPinata = 0;
    int m_TUTOEdit = 0;
    int m_TUTOChoza = 0;
    int m_TUTOPopupVideoAd = 0;
    int m_TUTOPopupCityInfoBtn = 0;
    int m_TUTOIngredients = 0;
    int m_TUTOHELPBlocks = 0;
    int m_TUTOHELPProbs = 0;
    int m_TUTOExtraCarne = 0;
    int m_TUTOZantaSuerte = 0;
    int m_TUTOMenu = 0;
    int m_TUTOStats = 0;
    int m_TUTOAchievements = 0;
    int m_TUTONotifPopup = 0;
    int m_TUTOGameReset = 0;
    int m_TUTOChefs = 0;
    int m_TUTOZeroEnergy = 0;
    int m_TUTORelics = 0;
    int m_TUTOPrestige = 0;
    int m_TUTOMapPieces = 0;
    int m_TUTOGodStatue = 0;
    int m_TUTOFreeTacoTapper = 0;
    int m_TUTOResetRitual = 0;

    // What a save of the first format is owed
    int m_LoyaltyCoins = 0;
    int m_LoyaltySlots = 0;
    int m_LoyaltySlotsCoins = 0;
    int m_LoyaltyTacosCoins = 0;
    int m_LoyaltyRestaurants = 0;
    int m_LoyaltyCarnes = 0;
    std::string m_LoyaltyTacos;
    int m_LoyaltyEnabled = 0;

    // Settings and services
    int m_Language = 0;
    int m_UnmutedMusic = 0;
    int m_UnmutedSounds = 0;
    int m_PurpleAreaState = 0;
    bool m_Dummy = false;

private:
    template <class Source>
    bool ReadFields(const Source& source);
    // Calls visit(key, field) for every field, in the order of the key table.
    template <class Visit>
    void VisitFields(Visit& visit);
    void KeepInRange();
};

} // namespace zanto
