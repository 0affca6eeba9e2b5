/*
 * Scales the target node, or the component's own when none is set, starting from its scale at the
 * call.
 */
#include "core/tweens/transform_scale.h"

#include "engine/node.h"

namespace zanto {

void TransformScale::MoveTo(Vec2 to, float duration)
{
    Begin(Target().Scale(), to, duration);
}

Node& TransformScale::Target()
{
    return m_TransformTarget ? *m_TransformTarget : GetNode();
}

void TransformScale::Apply(Vec2 value)
{
    Target().SetScale(value);
}

} // namespace zanto
