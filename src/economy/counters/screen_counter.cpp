/*
 * Switches one widget between button, running counter and cooldown by swapping its sprites, size
 * and visible parts. The public methods choose a look through SetLook, which also stores the icon
 * that UpdateValue later puts before the number.
 */
#include "economy/counters/screen_counter.h"

#include "engine/engine.h"

namespace zanto {

void ScreenCounter::Show(bool show, InlineGraphID inlineID)
{
    SetLook(RunningLook, inlineID, show);
    m_Displaying = show;
    // Takes back the text colour that a cooldown may have left.
    m_Counter->color = Color::White();
    EnableButton(false);
    if (!show)
        m_Counter->SetText("");
}

void ScreenCounter::ShowButton(InlineGraphID inlineID)
{
    SetLook(ButtonLook, inlineID, true);
    m_Counter->SetText("");
    EnableButton(true);
}

void ScreenCounter::OnStartCooldown(InlineGraphID inlineID)
{
    SetLook(CooldownLook, inlineID, true);
    // No number is written here; it appears with the next UpdateValue.
    m_Displaying = true;
    m_Counter->color = m_CooldownTextColor;
}

void ScreenCounter::SetLook(Look look, InlineGraphID inlineID, bool visible)
{
    const bool asButton = look == ButtonLook;
    m_InlineID = inlineID;
    m_Holder->sprite = m_HolderStates[look];
    m_Holder->SetEnabled(visible);
    m_Holder->GetNode().SetSize(asButton ? m_ButtonSize : m_HolderSize);
    m_SubHolder->sprite = m_SubHolderStates[look];
    m_SubHolder->SetEnabled(visible && !asButton);
    // Needs no test of visible, because the button look is requested by ShowButton alone, which
    // passes true.
    m_ButtonIcon->SetEnabled(asButton);
}

void ScreenCounter::UpdateValue(int value, UnitType unit)
{
    if (m_Displaying)
        m_Counter->SetText(GetInlineStr(m_InlineID)
                           + (unit == UnitType::SECONDS ? ToTimeFormat(value) : std::to_string(value)));
}

void ScreenCounter::EnableButton(bool enabled)
{
    m_Button->SetEnabled(enabled);
}

} // namespace zanto
