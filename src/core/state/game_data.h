#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// The state of the running game: currencies, counters, owned premium features and the tuning that several features
// share. It also hands the clock's ticks to every feature, and knows what to save on leaving and what to clear at a
// reset.
class GameData : public TacoBase, public Single<GameData> {
public:
    // Tacos. The taco cloner doubles whatever is added; the next full tick saves it.
    void AddSlideTacos(double amount, bool showText);
    void AddTacos(double amount, bool showText);
    bool SpendTacos(double tacos, SpendType reason);
    bool CanAfford(double cost) const { return cost <= m_TacosAmount; }
    void RemoveTacoPercentage(float share);

    // Chili coins. Keeping to the daily cap is the business of those who give them away.
    void AddPremiumCoins(int amount, bool countForToday, Vec2 position);
    void DebugAddPremiumCoins(int amount);
    bool SpendPremiumCoin(int price);
    bool CanAffordPremium(float cost) const { return cost <= static_cast<float>(m_PremiumCoinAmout); }
    int MaxChilicoinPerDay() const;

    // Medals
    void AddMedals(int amount);
    bool SpendMedals(int price);
    bool CanAffordMedals(int cost) const { return m_MedalsAmount >= cost; }

    // Cosmic seeds
    double ConvertToCosmicSeeds(double tacos) const;
    void CalculateCosmicSeeds(int restaurantLevels, int carneLevels);

    // The four currencies as one text
    std::string GetGameDataStr() const;
    void ReadGameDataStr(std::string_view text);

    // Quiet periods: a random event waits until the player has been left alone for a few ticks.
    bool IsFiestaSafeZone();
    bool IsPopupSafeZone();
    bool IsOverlaySafeZone();
    bool IsSpaceSafeZone() const;
    bool IsZantaSuerteSafeZone();

    // Premium features. Every setter saves; a feature once granted is saved as owned for good.
    bool TacoClonerActive() const { return m_TacoClonerActivated; }
    // What an add of this many tacos brings: doubled by the taco cloner, and never more than MAXTACOS. Every add pays
    // exactly this, so it is also the figure that a reward shows.
    double TacosReceived(double amount) const;
    bool ChiliClonerActive() const { return m_ChiliClonerActivated; }
    bool AutoTapActive() const { return m_AutoTapActivated; }
    bool TacoTapActive() const { return m_TacoTapActivated; }
    int TacoTapStatus() const { return m_TacoTapLevel; }
    bool TalismanZantaSuertePlusActive() const { return m_TalismanZantaSuertePlusActivated; }
    bool TalismanPinataActive() const { return m_TalismanPinataActivated; }
    bool TalismanPlanetSeedActive() const { return m_TalismanPlanetSeedActivated; }
    int GreenLightToDisplayLastRelic() const;
    void SetTacoClonerActive(bool active);
    void SetChiliClonerActive(bool active);
    void SetAutoTapActive(bool active);
    void SetTacoTapActive(bool active);
    void SetTacoTapStatus(int level);
    void SetTalismanZantaSuertePlusActive(bool active);
    void SetTalismanPinataActive(bool active);
    void SetTalismanPlanetSeedActive(bool active);
    void SetGreenLightToDisplayLastRelic(int permission);

    // Odds and ends
    void CompareMaxSalsaBonus(float bonus);
    float GetTacoProgress() const;
    short GetSleepingRestaurants() const;
    int GetMinTicksForWelcomScreen() const { return m_MinTicksForWelcomeScreen; }
    bool IsTickTime() const { return m_IsTickTime; }
    bool IsInputLocked() const { return m_InputLocked; }
    void LockInput(bool locked) { m_InputLocked = locked; }

    // Protocols
    void GetSaveData(bool cheatFound);
    // Books what the city made while the player was away.
    void FakeStart();
    // The clock calls this twice a second: with true for the full tick, with false for the half tick.
    void OnTick(bool firstTick);
    void RefreshTickFlags();
    void ResetNewDayFlags();
    // Saves what is not saved as it changes. Runs before the game goes to the background or the scene reloads, and
    // all but the random events' countdown at every full tick as well.
    void ExitProtocol(bool closingApp);
    // Ends the run: the one place that clears its keys.
    void DoResetProtocol();

    // Currencies
    double m_TacosAmount = 0;
    double m_TempTacosAmount = 0; // the last sum, before the cap
    double m_PrevTacoAmount = 0;  // what the counter last moved to
    int m_PremiumCoinAmout = 0;
    int m_PremiumCoinThisDay = 0;
    int m_MedalsAmount = 0;
    double m_CosmicSeedAmount = 0;

    // Counters of this run, which a reset adds to those of all time
    double m_TacosThisReset = 0;
    double m_SwipesThisReset = 0;
    int m_IngrUsedThisReset = 0;
    int m_DropsCollectedThisReset = 0;
    double m_TacosAllTime = 0;
    double m_SwipesAllTime = 0;
    int m_IngrUsedAllTime = 0;
    int m_DropsCollectedAllTime = 0;

    // Counters that no reset touches
    int m_NormalPinatasOpened = 0;
    int m_SuperPinatasOpened = 0;
    float m_MaxBonusSalsaReached = 0;
    int m_QuestsCompleted = 0;
    int m_ZantaSuertesTriggered = 0;
    int m_LuckyChanceTriggered = 0;
    int m_GameResets = 0;
    double m_CosmicSeedsGenerated = 0;

    double m_PlanetSeedCalculated = 0; // what the next ritual is worth
    double m_UserDrags = 0;            // rolls since the scene started
    int m_CurCarne = 0;

    // Premium features; change them through their setters
    bool m_TacoClonerActivated = false;
    bool m_ChiliClonerActivated = false;
    bool m_AutoTapActivated = false;
    bool m_TacoTapActivated = false;
    int m_TacoTapLevel = 0;
    bool m_TalismanZantaSuertePlusActivated = false;
    bool m_TalismanPinataActivated = false;
    bool m_TalismanPlanetSeedActivated = false;

    // What is going on
    bool m_IsLoading = true; // the clock stands still meanwhile
    bool m_IsTickTime = false;
    bool m_InputLocked = false;
    bool m_MenuDisplayed = false;
    bool m_MoreButtonsDisplayed = false;
    bool AlteredInput = false; // the taco screen takes taps instead of rolls
    bool ValidatingPinataClick = false;
    bool m_CheetosFound = false; // the clock was set back
    bool m_IsLegacy = true;      // the save came from the first format
    int m_TicksToNextDay = 0;
    std::array<int, 3> m_PopupLayerIDs{}; // the render layer of each pop-up layer, from the shell that builds them

    // Tuning, from assets/balance/game.toml
    int m_MaxPremiumCoinPerDay = 0;
    int m_BonusPremiumCoinPerDay = 0;
    int m_QuickDrawValue = 0;
    int m_TacoLevel = 0;
    int m_RelicReleaseCost = 0;
    int m_MinTicksForWelcomeScreen = 0;
    int m_NewDawnMinRestForAviso = 0;
    int m_DoubleEventCost = 0;
    int m_DoubleSuperPinataCost = 0;
    int m_DoubleNormalPinataCost = 0;
    std::array<float, MAXPRESTIGELEVEL> m_PrestigeLevelsData{};
    std::array<PrestigeGrant, MAXPRESTIGELEVEL> m_PrestigeLevelGrants{}; // what each level's value is
    int m_PrestigePerFreeSlot = 0;
    float m_GoodLuckChances = 0;
    std::array<int, 3> m_LuckyChancesProbs{};
    int m_TacoDropsLucky = 0;
    std::array<int, 3> m_TacoDropProbs{};
    std::array<int, 4> m_TacoDropMults{};
    int m_ResetQuestCost = 0;
    int m_ExpeditionMult = 0;
    int m_SeedsBaseLine = 0;

private:
    double BookTacos(double amount);
    void SetPremiumCoins(int coins);
    void SetMedals(int medals);

    void FullTick();
    void HalfTick();
    // All that the exit protocol saves but the random events' countdown.
    void SaveRun();
    void SaveRunCounters() const;

    void FoldRunIntoAllTime();
    void SaveBestRun() const;
    void ReportReset() const;

    bool m_firstTime = true;
    double m_SeedDivisor = 1;
    std::uint32_t m_TicksWithoutFiesta = 0;
    std::uint32_t m_TicksWithoutPopup = 0;
    std::uint32_t m_TicksWithoutOverlay = 0;
};

} // namespace zanto
