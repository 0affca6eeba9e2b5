/*
 * Turns a touch along the node's rectangle into a value from 0 to 1 and keeps fill and handle in
 * step with it. A press or drag goes through ShareAt to SetValue, which clamps it.
 */
#include "engine/widgets/slider.h"

#include "engine/node.h"
#include "engine/widgets/image.h"

namespace zanto {

void Slider::SetValue(float value)
{
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before)
        changed.Raise(m_Value);
}

void Slider::SetValueSilently(float value)
{
    m_Value = Clamp01(value);
    if (fill)
        fill->fillAmount = m_Value;
    if (handle) {
        Place place = handle->GetPlace();
        place.anchor.min = place.anchor.max = vertical ? Vec2{0.5f, m_Value} : Vec2{m_Value, 0.5f};
        handle->SetPlace(place);
    }
}

void Slider::Pressed(Vec2 point)
{
    // Must be set before Dragged uses it: value 0.5 pressed at 0.3 grips 0.2, so dragging to 0.4
    // gives 0.6.
    m_Grip = jumpsToTouch ? 0 : m_Value - ShareAt(point);
    pressed.Raise();
    Dragged(point);
}

void Slider::Dragged(Vec2 point)
{
    SetValue(ShareAt(point) + m_Grip);
}

void Slider::Released(bool)
{
    released.Raise();
}

float Slider::ShareAt(Vec2 point) const
{
    const Rect rect = GetNode().LocalRect();
    return vertical ? (point.y - rect.min.y) / rect.Height() : (point.x - rect.min.x) / rect.Width();
}

} // namespace zanto
