/*
 * Interpolates a value by elapsed time, once per frame, in a single routine that each new Begin
 * replaces.
 */
#include "core/tweens/tween.h"

#include "engine/world.h"

#include <algorithm>

namespace zanto {

void Tween::Begin(Vec2 from, Vec2 to, float duration)
{
    m_Routine.Stop();
    m_Routine = Start(Run(from, to, std::clamp(duration, 0.1f, 100.0f)));
}

Routine Tween::Run(Vec2 from, Vec2 to, float duration)
{
    const double began = Time::Now();
    for (float elapsed = 0; elapsed < duration; elapsed = static_cast<float>(Time::Now() - began)) {
        Apply(from + (to - from) * (elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends once the time is up, so the exact end value has to be written here.
    Apply(to);
}

} // namespace zanto
