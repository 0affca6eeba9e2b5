#pragma once

#include "core/base/taco_base.h"
#include "engine/base/enums.h"

#include <array>

namespace zanto {

class FreeTacoTapperPopup;
class ScreenCounter;

enum class FreeTacoTapperState { AVAILABLE, ACTIVE, COOLDOWN };
constexpr auto NamesOf(FreeTacoTapperState)
{
    using enum FreeTacoTapperState;
    return std::to_array<MemberName<FreeTacoTapperState>>(
        {{AVAILABLE, "AVAILABLE"}, {ACTIVE, "ACTIVE"}, {COOLDOWN, "COOLDOWN"}});
}

// A free spell in which a tap makes a taco. The first one is a gift and later ones cost a video; the cooldown between
// them is counted from the start of the spell.
class FreeTacoTapper : public TacoBase, public Single<FreeTacoTapper> {
public:
    // Restoring from the save.
    void CountTimeAway();
    void Initialize(bool cameFromPause);
    void FakeStart();
    void VerifyActiveState();
    void CooldownStateRoutine();
    void GetRemainingCooldownTime();
    void GetRemainingBonusTime();

    // Starting.
    void OnClick();
    Routine DisplayResults();
    void ApplyTacoTapperByVideoAdd();
    void StartFreeTacoTapper();
    void ApplyFreeTacoTapper();
    void ActivateFreeTacoTapper();

    // Running.
    void FreeTacoTapperTick();
    void UIOnTick();
    void TransitionTo(FreeTacoTapperState to);
    void ToCooldown();
    bool IsActive() const { return m_FreeTacoTapperCurState == FreeTacoTapperState::ACTIVE; }

    // At the player's taco tapper level.
    int GetBaseCooldown() const;
    float GetBaseBonusValue() const;

    void UpdateIcon();
    void EnableFreeTacoTapper(bool enable);
    void DisplayGuide(bool positive);
    void SkipTUTO();
    bool M_DebugSkipTuto() const { return m_DebugSkipTuto; }

    ScreenCounter* m_TacoTapperScreenCounter = nullptr;
    ScreenCounter* m_FreeTacoTapperScreenCounter = nullptr;
    Image* m_FreeTacoTapperIcon = nullptr;
    Vec2 m_IconSize{31.2f, 23.4f};
    FreeTacoTapperPopup* m_Popup = nullptr;
    bool m_DebugSkipTuto = false;

    // Ticks, by taco tapper level.
    std::array<float, 4> m_FreeTacoTapperTime{};
    std::array<int, 4> m_CooldownFree{};

    FreeTacoTapperState m_FreeTacoTapperCurState = FreeTacoTapperState::AVAILABLE;
    int m_RemainingCountTime = 0;
    float m_CurBonusValue = 0;
    bool m_Initialized = false;

private:
    void ResumeCooldown();
    void TakeOverInput();
    void ShowActiveTime();

    // The auto tapper or the tapper event has taken the button's place.
    bool m_CounterHidden = false;
};

} // namespace zanto
