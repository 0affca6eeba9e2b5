/*
 * Moves the target node, or the component's own when none is set, starting from its position at
 * the call.
 */
#include "core/tweens/rect_move.h"

#include "engine/node.h"

namespace zanto {

void RecTMove::MoveTo(Vec2 to, float duration)
{
    Begin(Target().Position(), to, duration);
}

Node& RecTMove::Target()
{
    return m_RecTransformTarget ? *m_RecTransformTarget : GetNode();
}

void RecTMove::Apply(Vec2 value)
{
    Target().SetPosition(value);
}

} // namespace zanto
