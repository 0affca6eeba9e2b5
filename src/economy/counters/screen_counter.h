#pragma once

#include "core/base/taco_base.h"

#include <array>

namespace zanto {

// The little widget of a timed feature: a button to start it, a running counter, or a cooldown counter.
class ScreenCounter : public TacoBase {
public:
    enum Look { ButtonLook, RunningLook, CooldownLook, LookCount };

    // The running look, or hidden.
    void Show(bool show, InlineGraphID inlineID);
    void ShowButton(InlineGraphID inlineID);
    void OnStartCooldown(InlineGraphID inlineID);
    // Written only while the widget is counting.
    void UpdateValue(int value, UnitType unit);
    void EnableButton(bool enabled);

    Image* m_Holder = nullptr;
    Image* m_SubHolder = nullptr;
    Image* m_ButtonIcon = nullptr;
    Label* m_Counter = nullptr;
    Button* m_Button = nullptr;
    std::array<Sprite, LookCount> m_HolderStates{};
    std::array<Sprite, LookCount> m_SubHolderStates{};
    Color m_CooldownTextColor;
    Vec2 m_ButtonSize;
    Vec2 m_HolderSize;

private:
    void SetLook(Look look, InlineGraphID inlineID, bool visible);

    bool m_Displaying = false;
    InlineGraphID m_InlineID = InlineGraphID::TACO;
};

} // namespace zanto
