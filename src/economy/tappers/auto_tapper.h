#pragma once

#include "core/base/taco_base.h"

namespace zanto {

class ScreenCounter;

// The premium helper that rolls by itself for a while and then has to rest.
class AutoTapper : public TacoBase, public Single<AutoTapper> {
public:
    // Restores the counters; with 0 the active ticks are the saved ones.
    void FakeStart(int startingTicks);
    void SaveCooldown() const;
    void OnClick();
    void OnTick();
    void GiveTacos();
    void ToCooldown();

    ScreenCounter* m_Counter = nullptr;
    int m_MaxCooldownTicks = 300;
    int m_MaxActiveTicks = 300;
    float m_TapsPerSecond = 12;

    int m_CooldownTicks = 0;
    int m_ActiveTicks = 0;

private:
    void ShowRunning();
};

} // namespace zanto
