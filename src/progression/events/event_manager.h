#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

class ScreenCounter;
class ZantaSuertePopup;

// Zanta Suerte, the random events: a countdown, a draw, the jars that reveal it, the result and its effect. Every step
// is saved, so that a restart resumes it. The cycle is in event_manager.cpp, the effects in event_effects.cpp.
class EventManager : public TacoBase, public Single<EventManager> {
public:
    enum class EventManagerState { LOADINGDATA, WAITING, PRESELECTION, SELECTED, ONEVENT };

    static constexpr std::array m_PositiveIdxs{
        TacoEventType::ZANTOTACO,     TacoEventType::CHILI_COINS, TacoEventType::FIESTA,      TacoEventType::GOURMET,
        TacoEventType::RAINING_TACOS, TacoEventType::TACOTAPPER,  TacoEventType::MULTIPINATAS};
    static constexpr std::array m_NegativeIdxs{TacoEventType::ECLIPSE, TacoEventType::BANDIDO_1,
                                               TacoEventType::ACCIDENTE, TacoEventType::TACO_TAXES,
                                               TacoEventType::BANDIDO_2};

    // The cycle
    void CountTimeAway();
    void Initialize(bool cameFromPause);
    void EventTick();
    void TransitionTo(EventManagerState to);
    void TacoCompleted();
    void IgnoreEvent();
    void ExitProtocol();
    void SetGoodLuckChance(int position) { m_GoodLuckChanceIDx = position; }
    void DisplayGuide(bool positive);
    // Tells the analytics how the event being shown was settled.
    void ReportChoice(std::string_view choice) const;

    // Effects. An altered event is doubled when good and avoided when bad.
    void ApplyEvent(bool altered);
    void ApplyEventByVideoAdd();
    void VideoAdsFailed(ErrorType error);
    void VideoAdsSuccess();
    void TryStopTacoTapperEvent();
    void DisableTacoTapperEventChance(bool disable) { m_AvoidTacoTapperEvent = disable; }

    // Queries
    EventManagerState GetCurState() const { return m_EventManagerCurState; }
    TacoEventType GetCurTacoState() const { return m_CurEventType; }
    bool IsProcessingAnEvent() const { return m_ProcessingEvent; }
    bool ItsNearActivation() const;
    bool IsJarronesBeingDisplayed();
    bool IsOnEclipse() const;
    bool IsOnTacoTapper() const;
    std::string GetEclipseRemainingTime() const;
    std::string GetBonusContent(TacoEventType type) const;
    static bool ItsAPositiveEvent(TacoEventType type);
    static bool NeedsBonusHolder(TacoEventType type);
    static int GetRandomDifferentTo(int value, int min, int max);

    // Tuning of the draw
    std::vector<int> m_EventTimes;      // countdowns, in ticks
    std::vector<int> m_GoodLuckChances; // percent, by the number of good events in a row
    std::vector<int> m_PositiveProbs;
    std::vector<int> m_NegativeProbs;
    float m_ExtraZantaSuerteProb = 0;
    float m_Delay = 1;
    int m_MaxTicksToReset = 86400;

    // Tuning of the values, each table with its weights
    std::vector<float> m_ZantoTacoMultipliers;
    std::vector<int> m_ZantoTacoMultiProbs;
    std::vector<int> m_ChiliCoinsAmounts;
    std::vector<int> m_ChiliCoinsProbs;
    std::vector<float> m_Taxes;
    std::vector<int> m_TaxesProbs;
    std::vector<float> m_Bandido2Percentage;
    std::vector<int> m_Bandido2Probs;
    std::vector<int> m_EclipseDuration;
    std::vector<int> m_EclipseProbs;
    int m_gourmetExtraHappiness = 0;
    float m_TacoTapperTime = 0;
    int m_PinatasAmount = 0;

    // Test switches
    bool m_FORCEEVENT = false;
    TacoEventType m_FORCEDEVENT = TacoEventType::NONE;
    bool DEBUGIGNORE = false;

    ZantaSuertePopup* m_Popup = nullptr;
    ScreenCounter* m_TacoTapperScreenCounter = nullptr;

    EventManagerState m_EventManagerCurState = EventManagerState::LOADINGDATA;
    TacoEventType m_CurEventType = TacoEventType::NONE;
    float m_CurBonusValue = 0; // the drawn value; for a running eclipse or tapper, its ticks left
    int m_RemainingCountTime = 0;
    int m_GoodLuckChanceIDx = 0;
    bool m_ProcessingEvent = false;
    bool m_AvoidTacoTapperEvent = false; // the free taco tapper is running

private:
    // The draw
    void StartEventCount();
    void DrawEvent();
    void ChooseEvent();
    bool CanHappen(TacoEventType type) const;
    bool NotIgnored(TacoEventType type) const { return type != m_IgnoredEventType; }
    static bool EnoughRestaurants(int min);
    void ChooseAndSaveBonus();

    // The show
    bool GreenLightToDisplay();
    void DisplayWhenQuiet(bool cameFromOffline);
    Routine WaitForGreenLight(bool cameFromOffline);
    void DisplayEvent(bool cameFromOffline);
    bool DecideRetryOffer() const;
    Routine DisplayEventLoading();
    Routine DisplayEventResults(bool shortVersion);

    // Coming back
    bool RestoreEvent(EventManagerState saved);
    bool IsValidBonus() const;
    bool ResumeRunningEvent();

    // Effects
    void ApplyGoodEvent(bool doubled);
    void ApplyBadEvent();
    void SetBonus(float value);
    void ShowEclipse();
    void EclipseTick();
    void StartTacoTapper();
    void ShowTacoTapper();
    void TacoTapperTick();

    TacoEventType m_IgnoredEventType = TacoEventType::NONE;
    bool m_ZantaSuertePlusAuthorized = false; // the event being shown may be refused for another
    bool m_IgnoreSafeZones = false;
    bool m_Initialized = false;
};

} // namespace zanto
