/*
 * Moves its node against the target along one axis and pins the other.
 */
#include "ui/widgets/ui_camera_scroll.h"

#include "engine/engine.h"

namespace zanto {

void UICameraScroll::OnFirstFrame()
{
    // OnFrame dereferences the target, so without one the component turns itself off.
    if (!m_Target)
        SetEnabled(false);
}

void UICameraScroll::OnFrame(float)
{
    const Vec2 follow = m_Offset - m_Target->Position();
    const Vec2 fixed = (m_ReferenceForStaticAxis ? *m_ReferenceForStaticAxis : GetNode()).Position();
    GetNode().SetPosition(m_MoveType == MoveType::HORIZONTAL ? Vec2{follow.x, fixed.y} : Vec2{fixed.x, follow.y});
}

} // namespace zanto
