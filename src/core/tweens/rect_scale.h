#pragma once

#include "core/tweens/tween.h"

namespace zanto {

// Scales a rectangle of a canvas.
class RecTScale : public NodeTween<NodeValue::Scale> {
public:
    void ScaleTo(Vec2 from, Vec2 to, float duration) { Begin(from, to, duration); }
    void ScaleTo(Vec2 to, float duration) { BeginHere(m_RecTransformTarget, to, duration); }

    Node* m_RecTransformTarget = nullptr; // the component's own node when not set

private:
    void Apply(Vec2 value) override { Write(m_RecTransformTarget, value); }
};

} // namespace zanto
