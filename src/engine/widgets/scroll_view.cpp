/*
 * Turns drags, wheel notches and leftover speed into one scroll value, and places the content by
 * it. Every change of the value goes through MoveTo, which also raises `changed`. Pressed, Dragged
 * and Released only note the grip and move the value; OnFrame measures the speed during a drag,
 * and afterwards springs back or glides on.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/node.h"
#include "engine/world.h"

namespace zanto {
namespace {

constexpr float UnitsPerNotch = 48;
constexpr float MostOvershoot = 50; // units
constexpr float Friction = 4;       // per second
constexpr float Spring = 14;
constexpr float RestingSpeed = 4; // units a second

} // namespace

ScrollView::ScrollView(Node& content, Axis axis, bool clips)
    : m_Content(content), m_Axis(axis), m_Value(axis == Axis::Vertical ? 1 : 0)
{
    GetNode().roles.clips = clips;
}

void ScrollView::SetValue(float value)
{
    // A value set from outside ends any glide; the glide itself uses MoveTo, which leaves the
    // speed alone.
    m_Velocity = 0;
    MoveTo(value);
}

void ScrollView::MoveTo(float value)
{
    const bool moved = value != m_Value;
    m_Value = value;
    PlaceContent();
    if (!moved)
        return;
    m_MovedInFrame = Time::Frame();
    changed.Raise(value);
}

bool ScrollView::IsInMotion() const
{
    // The frame before counts too, so a touch played before this frame's OnFrame still finds a
    // gliding view in motion.
    return m_MovedInFrame >= Time::Frame() - 1;
}

float ScrollView::Travel() const
{
    return std::max(0.0f, Along(m_Content.Size() - GetNode().Size()));
}

void ScrollView::PlaceContent()
{
    const Rect view = GetNode().LocalRect();
    const Rect content = m_Content.ToParent(view).Bounds(m_Content.LocalRect());
    // Kept so that OnFrame notices when the content or the view has changed size, and places the
    // content again at the same value.
    m_PlacedTravel = Travel();
    const Vec2 at = m_Content.Position();
    // Content smaller than the view rests at its left or top.
    if (m_Axis == Axis::Horizontal)
        m_Content.SetX(at.x + view.min.x - m_Value * m_PlacedTravel - content.min.x);
    else
        m_Content.SetY(at.y + view.max.y + (1 - m_Value) * m_PlacedTravel - content.max.y);
}

void ScrollView::Pressed(Vec2 point)
{
    m_Dragging = true;
    m_GripPoint = Along(point);
    m_GripValue = m_LastValue = m_Value;
    m_Velocity = 0;
}

void ScrollView::Dragged(Vec2 point)
{
    const float travel = Travel();
    if (travel <= 0)
        return;
    // The content follows the finger, so the value runs the other way: with a travel of 200,
    // moving 50 up or right lowers it by 0.25.
    const float wanted = m_GripValue - (Along(point) - m_GripPoint) / travel;
    const float beyond = (wanted - Clamp01(wanted)) * travel;
    // The pull stiffens as it grows and never passes MostOvershoot: 50 units beyond the end show
    // as about 23.
    const float given = elastic ? MostOvershoot * std::tanh(beyond / (2 * MostOvershoot)) : 0;
    MoveTo(Clamp01(wanted) + given / travel);
}

void ScrollView::Released(bool)
{
    m_Dragging = false;
}

bool ScrollView::Wheeled(float notches)
{
    if (m_Axis == Axis::Horizontal) {
        if (wheeledAcross)
            wheeledAcross(notches);
        // Without a taker the answer is false, and the notches go on to a control further up, such
        // as a vertical view around this one.
        return bool(wheeledAcross);
    }
    if (Travel() <= 0)
        return false;
    SetValue(Clamp01(m_Value + notches * UnitsPerNotch / Travel()));
    return true;
}

void ScrollView::OnFrame(float dt)
{
    const float travel = Travel();
    if (travel != m_PlacedTravel)
        PlaceContent();
    if (!inertia)
        return;
    if (m_Dragging) {
        // The speed is a running average, so a finger that rests before lifting lets it die away
        // and flings nothing.
        m_Velocity = Lerp(m_Velocity, (m_Value - std::exchange(m_LastValue, m_Value)) / dt, 20 * dt);
    } else if (const float beyond = m_Value - Clamp01(m_Value); beyond != 0) {
        const float left = beyond * std::exp(-Spring * dt);
        // Within a tenth of a unit it snaps to the end, or the spring would go on shrinking
        // without arriving. SetValue also clears the speed, so no glide follows.
        SetValue(Clamp01(m_Value) + (std::abs(left) * travel < 0.1f ? 0 : left));
    } else if (std::abs(m_Velocity) * travel > RestingSpeed) {
        // Exponential decay slows the glide by the same amount per second at any frame rate.
        m_Velocity *= std::exp(-Friction * dt);
        MoveTo(Clamp01(m_Value + m_Velocity * dt));
    }
}

} // namespace zanto
