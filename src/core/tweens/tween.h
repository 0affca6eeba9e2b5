#pragma once

#include "engine/component.h"

namespace zanto {

// The base of the tweens: carries one value of a node along a straight line in a given time.
class Tween : public Component {
protected:
    // Sets the value to `from` at once. The duration is kept within 0.1 to 100 seconds; a running tween starts over.
    void Begin(Vec2 from, Vec2 to, float duration);
    virtual void Apply(Vec2 value) = 0;

private:
    Routine Run(Vec2 from, Vec2 to, float duration);

    RoutineHandle m_Routine;
};

} // namespace zanto
