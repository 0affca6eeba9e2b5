/*
 * Moves the target node, or the component's own when none is set, starting from its position at
 * the call.
 */
#include "core/tweens/transform_move.h"

#include "engine/node.h"

namespace zanto {

void TransformMove::MoveTo(Vec2 to, float duration)
{
    Begin(Target().Position(), to, duration);
}

Node& TransformMove::Target()
{
    return m_TransformTarget ? *m_TransformTarget : GetNode();
}

void TransformMove::Apply(Vec2 value)
{
    Target().SetPosition(value);
}

} // namespace zanto
