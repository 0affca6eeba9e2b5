#pragma once

#include "engine/widgets/control.h"

#include <functional>

namespace zanto {

// Shows part of a larger child through its node's rectangle, and moves it by drag and wheel. Disabled, it ignores the
// finger but still follows SetValue. It is its own scroll bar.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(Node& content, Axis axis, bool clips = true);

    bool inertia = true;
    // A drag may pull the value a little beyond 0..1; with inertia it also springs back by itself.
    bool elastic = true;
    Event<float> changed;
    // A wheel turns up and down: a horizontal view passes its notches here, when something takes them.
    std::function<void(float notches)> wheeledAcross;

    Node& Content() const { return m_Content; }
    // 0 shows the content's left or bottom end, 1 its right or top end, where a vertical view starts. It reads back
    // exactly what was written.
    float Value() const { return m_Value; }
    void SetValue(float value);

    Drag TakesDrag() const override { return Drag::AfterSlop; }
    bool IsInMotion() const override;
    void Pressed(Vec2 point) override;
    void Dragged(Vec2 point) override;
    void Released(bool clicked) override;
    bool Wheeled(float notches) override;

protected:
    void OnCreate() override { PlaceContent(); }
    void OnFrame(float dt) override;

private:
    float Along(Vec2 v) const { return m_Axis == Axis::Horizontal ? v.x : v.y; }
    float Travel() const;
    void MoveTo(float value);
    void PlaceContent();

    Node& m_Content;
    Axis m_Axis;
    float m_Value;
    float m_PlacedTravel = 0;
    bool m_Dragging = false;
    float m_GripPoint = 0;
    float m_GripValue = 0;
    float m_LastValue = 0;
    float m_Velocity = 0; // values a second
    long long m_MovedInFrame = -2;
};

} // namespace zanto
