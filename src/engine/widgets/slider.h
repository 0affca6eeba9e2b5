#pragma once

#include "engine/widgets/control.h"

namespace zanto {

// A value from 0 to 1 along its node's rectangle: left to right, or bottom to top.
class Slider : public Control {
public:
    bool vertical = false;
    bool jumpsToTouch = true; // otherwise the value moves by as much as the finger does
    Node* handle = nullptr;   // a child, anchored at the value
    Image* fill = nullptr;    // filled to the value

    Event<> pressed;
    Event<float> changed;
    Event<> released;

    float Value() const { return m_Value; }
    // Clamps, and raises `changed` when the value is a new one.
    void SetValue(float value);
    void SetValueSilently(float value);

    Drag TakesDrag() const override { return Drag::AtOnce; }
    void Pressed(Vec2 point) override;
    void Dragged(Vec2 point) override;
    void Released(bool clicked) override;

protected:
    void OnCreate() override { SetValueSilently(m_Value); }

private:
    float ShareAt(Vec2 point) const;

    float m_Value = 0;
    float m_Grip = 0;
};

} // namespace zanto
