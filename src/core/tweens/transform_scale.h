#pragma once

#include "core/tweens/tween.h"

namespace zanto {

// Scales an object of the world.
class TransformScale : public NodeTween<NodeValue::Scale> {
public:
    void MoveTo(Vec2 from, Vec2 to, float duration) { Begin(from, to, duration); }
    void MoveTo(Vec2 to, float duration) { BeginHere(m_TransformTarget, to, duration); }

    Node* m_TransformTarget = nullptr; // the component's own node when not set

private:
    void Apply(Vec2 value) override { Write(m_TransformTarget, value); }
};

} // namespace zanto
