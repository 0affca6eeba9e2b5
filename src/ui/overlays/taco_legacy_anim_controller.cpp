/*
 * Turns a requested slide into a clip name and plays it, remembering the request.
 */
#include "ui/overlays/taco_legacy_anim_controller.h"

#include "engine/engine.h"

namespace zanto {

void TacoLegacyAnimController::Play(AnimID animID)
{
    // m_LastAnimation starts as MAX, so the first slide gets through.
    if (animID == m_LastAnimation)
        return;
    m_LastAnimation = animID;
    if (!m_ItsMap)
        m_LecagyAnimation->Play(EnumName(animID));
    else if (animID == AnimID::OverlayUp)
        m_LecagyAnimation->Play("MapUp");
    else if (animID == AnimID::OverlayDown)
        m_LecagyAnimation->Play("MapDown");
}

} // namespace zanto
