#pragma once

#include "core/tweens/tween.h"

namespace zanto {

// Moves a rectangle of a canvas.
class RecTMove : public NodeTween<NodeValue::Position> {
public:
    void MoveTo(Vec2 from, Vec2 to, float duration) { Begin(from, to, duration); }
    void MoveTo(Vec2 to, float duration) { BeginHere(m_RecTransformTarget, to, duration); }

    Node* m_RecTransformTarget = nullptr; // the component's own node when not set

private:
    void Apply(Vec2 value) override { Write(m_RecTransformTarget, value); }
};

} // namespace zanto
