#pragma once

#include "engine/component.h"

namespace zanto {

// A widget that answers the finger. It is hit where its node's graphic is, or, on a node without one, anywhere in the
// node's rectangle; so add it after the graphic. Points are in the node's local space.
class Control : public Component {
public:
    Control();

    bool interactable = true;
    // A close or back button: the Escape key taps the frontmost one that a touch would reach.
    bool isWayOut = false;

    // Enabled, interactable, and not locked by a canvas group above it.
    bool IsUsable() const;

    // How a control takes a drag that starts on it or below it.
    enum class Drag { Never, AtOnce, AfterSlop };
    virtual Drag TakesDrag() const { return Drag::Never; }
    // Whether it moved in the last frame, finger or no finger. A touch that begins on a moving control that takes
    // drags reaches nothing that it carries: what the finger landed on was on its way elsewhere.
    virtual bool IsInMotion() const { return false; }

    virtual void Pressed(Vec2 /*point*/) { }
    virtual void Dragged(Vec2 /*point*/) { }
    // `clicked`: the finger left the screen over the control, and no drag had taken it away.
    virtual void Released(bool /*clicked*/) { }
    // Whether it used the turn of the mouse wheel.
    virtual bool Wheeled(float /*notches*/) { return false; }
    // How far the control is pushed into the screen, 0 to 1; this only changes how it is drawn.
    virtual float Sink() const { return 0; }
};

} // namespace zanto
