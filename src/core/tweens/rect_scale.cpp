/*
 * Scales the target node, or the component's own when none is set, starting from its scale at the
 * call.
 */
#include "core/tweens/rect_scale.h"

#include "engine/node.h"

namespace zanto {

void RecTScale::ScaleTo(Vec2 to, float duration)
{
    Begin(Target().Scale(), to, duration);
}

Node& RecTScale::Target()
{
    return m_RecTransformTarget ? *m_RecTransformTarget : GetNode();
}

void RecTScale::Apply(Vec2 value)
{
    Target().SetScale(value);
}

} // namespace zanto
