#pragma once

#include "core/tweens/tween.h"

namespace zanto {

// Scales an object of the world.
class TransformScale : public Tween {
public:
    void MoveTo(Vec2 from, Vec2 to, float duration) { Begin(from, to, duration); }
    void MoveTo(Vec2 to, float duration);

    Node* m_TransformTarget = nullptr; // the component's own node when not set

private:
    Node& Target();
    void Apply(Vec2 value) override;
};

} // namespace zanto
