/*
 * Queues pointer events as they come and plays back at most one in each BeginFrame, after the
 * wheel and the Escape key have been dealt with. A Began event finds up to two controls by hit
 * test: one to press, and one that may take the touch over as a drag. Later events go to those
 * grips without a new search, until the end of the touch releases what is held. Grips watch the
 * life of their control, since a handler may destroy it in mid-touch.
 */
#include "engine/touch_router.h"

#include "engine/draw/passes.h"
#include "engine/node.h"
#include "engine/widgets/control.h"

namespace zanto {
namespace {

constexpr float DragSlop = 14;

// The nearest enabled control on or above a node that `accept` takes.
template <class Accept>
Control* ControlAbove(const Node* node, Accept accept)
{
    // The search ends at the first control that `accept` takes, so an `accept` with side effects
    // runs on nothing above that one.
    for (; node; node = node->Parent()) {
        Control* control = node->roles.control;
        if (control && control->IsEnabled() && accept(*control))
            return control;
    }
    return nullptr;
}

} // namespace

Vec2 TouchRouter::Grip::Local(Vec2 position) const
{
    return control->GetNode().ToWorld().Inverse()(camera->ScreenToWorld(position));
}

void TouchRouter::Grip::Release(bool clicked)
{
    // The grip is emptied before the control hears of it, so whatever its handler sets off finds
    // nothing held here any more.
    if (Control* held = std::exchange(*this, {}).Get())
        held->Released(clicked);
}

void TouchRouter::Down(Vec2 position)
{
    if (!std::exchange(m_PointerDown, true))
        Queue({TouchPhase::Began, position});
}

void TouchRouter::Move(Vec2 position)
{
    if (m_PointerDown)
        Queue({TouchPhase::Moved, position});
}

void TouchRouter::Up(Vec2 position)
{
    if (std::exchange(m_PointerDown, false))
        Queue({TouchPhase::Ended, position});
}

void TouchRouter::Cancel()
{
    // With the pointer down and the queue empty, Began has already been played, so m_Touch has a
    // value to take the position from.
    if (std::exchange(m_PointerDown, false))
        Queue({TouchPhase::Cancelled, m_Queue.empty() ? m_Touch->position : m_Queue.back().position});
}

void TouchRouter::Queue(Touch touch)
{
    // Moves in a row shrink to the latest one, so they cannot pile up at one a frame; Began and
    // Ended are never overwritten.
    if (touch.phase == TouchPhase::Moved && !m_Queue.empty() && m_Queue.back().phase == TouchPhase::Moved)
        m_Queue.back() = touch;
    else
        m_Queue.push_back(touch);
}

void TouchRouter::Wheel(Vec2 position, float notches)
{
    m_WheelPosition = position;
    m_WheelNotches += notches;
}

void TouchRouter::BeginFrame(const Scene& scene)
{
    m_Keys = std::exchange(m_QueuedKeys, {});
    if (m_WheelNotches != 0)
        TurnWheel(scene);
    // This comes before the queue is read, so the Began of the tap plays in this very frame and
    // its Ended in the next.
    if (KeyPressed(Escape))
        TapWayOut(scene);

    if (m_Queue.empty()) {
        // A finished touch stays visible for the frame that played its end, and goes when the next
        // frame has no event.
        if (m_Touch && (m_Touch->phase == TouchPhase::Ended || m_Touch->phase == TouchPhase::Cancelled))
            m_Touch.reset();
        if (m_Touch)
            m_Touch->phase = TouchPhase::Stationary;
        return;
    }
    m_Touch = m_Queue.front();
    m_Queue.pop_front();
    switch (m_Touch->phase) {
    case TouchPhase::Began: Begin(scene, m_Touch->position); break;
    case TouchPhase::Moved: Drag(m_Touch->position); break;
    default: End(scene, *m_Touch); break;
    }
    m_Touch->onControl = m_OnControl;
}

void TouchRouter::Begin(const Scene& scene, Vec2 position)
{
    m_Start = position;
    const Hit hit = HitTest(scene, Screen::ToUnits(position));
    const auto grip = [&](Control* control) {
        // An unusable control gives an empty grip instead of passing the touch to its parent: a
        // locked button swallows the press meant for it.
        return control && control->IsUsable() ? Grip{control, hit.camera, control->Life()} : Grip{};
    };
    m_Scroller = grip(ControlAbove(hit.node, [](const Control& c) { return c.TakesDrag() != Control::Drag::Never; }));
    m_Pressed = grip(ControlAbove(hit.node, [](const Control&) { return true; }));
    m_OnControl = m_Pressed.control || m_Scroller.control;
    // A control that drags at once takes the press itself, and a button below it hears nothing.
    // One that waits for the slop is not pressed yet, even when it is the nearest control.
    if (m_Scroller.control && m_Scroller.control->TakesDrag() == Control::Drag::AtOnce)
        m_Pressed = std::exchange(m_Scroller, {});
    else if (m_Pressed.control == m_Scroller.control || (m_Scroller.control && m_Scroller.control->IsInMotion()))
        m_Pressed = {};
    if (Control* control = m_Pressed.Get())
        control->Pressed(m_Pressed.Local(position));
}

void TouchRouter::Drag(Vec2 position)
{
    // With a slop of 14, a finger 10 from its start still holds the button; at 20 the button is
    // released unclicked. The scroller is then pressed at the starting point and dragged to the
    // present one, so the first 20 are not lost.
    if (m_Scroller.Get() && Distance(position, m_Start) > DragSlop) {
        m_Pressed.Release(false);
        m_Pressed = std::exchange(m_Scroller, {});
        m_Pressed.control->Pressed(m_Pressed.Local(m_Start));
    }
    if (Control* control = m_Pressed.Get(); control && control->IsUsable())
        control->Dragged(m_Pressed.Local(position));
}

void TouchRouter::End(const Scene& scene, const Touch& touch)
{
    const bool lifted = touch.phase == TouchPhase::Ended;
    // The finger may lift further away than its last move, so the lift counts as a drag first;
    // past the slop it can no longer click what was pressed.
    if (lifted)
        Drag(touch.position);
    m_Scroller = {};
    const Control* held = m_Pressed.Get();
    m_Pressed.Release(lifted && held && ControlAt(scene, Screen::ToUnits(touch.position)) == held);
}

void TouchRouter::TurnWheel(const Scene& scene)
{
    const float notches = std::exchange(m_WheelNotches, 0);
    // Wheeled is the test itself: each usable control on the way up is offered the notches until
    // one uses them. If none does, they are dropped.
    ControlAbove(HitTest(scene, Screen::ToUnits(m_WheelPosition)).node,
                 [&](Control& control) { return control.IsUsable() && control.Wheeled(notches); });
}

// The desktop's key for backing out is a tap on the way out of whatever lies on top, where the finger would give it.
void TouchRouter::TapWayOut(const Scene& scene)
{
    // A tap queued now would mix its Began and Ended with those of a real touch.
    if (m_PointerDown || !m_Queue.empty())
        return;
    std::optional<Vec2> spot;
    WalkPasses(scene, [&](const Sighting& sighting) {
        const Control* control = sighting.node.roles.control;
        if (!control || !control->isWayOut || !sighting.touchable || !sighting.IsOnScreen())
            return;
        const Vec2 centre = sighting.toScreen(sighting.rect.Centre());
        // A button covered at its centre is passed over; of those that a touch would reach, the
        // last one walked wins.
        if (ControlAt(scene, centre) == control)
            spot = centre;
    });
    if (!spot)
        return;
    // Spots are in units from the middle of the screen, while queued positions are pixels from the
    // bottom left.
    const Vec2 position = (*spot + Screen::Size() / 2) * Screen::PixelsPerUnit;
    Queue({TouchPhase::Began, position});
    Queue({TouchPhase::Ended, position});
}

} // namespace zanto
