#pragma once

#include "engine/component.h"

namespace zanto {

class ScreenCounter;

// The premium talisman: its button starts a run of quick piñatas, after which it has to rest.
class TalismanPinata : public Component, public Single<TalismanPinata> {
public:
    // The talisman's own values, which the scene does not tune.
    static constexpr int m_MaxCooldownTicks = 600;
    static constexpr int m_Multipinatas = 5;

    void FakeStart();
    void SaveCooldown() const;
    void OnClick();
    void ToCooldown();
    void OnTick();

    ScreenCounter* m_Counter = nullptr;
    int m_CooldownTicks = 0;

private:
    void ShowState();
};

} // namespace zanto
