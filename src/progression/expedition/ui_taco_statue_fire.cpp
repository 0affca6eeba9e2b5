/*
 * Fits two mirrored flames to the statue's current width, and starts or stops both together.
 */
#include "progression/expedition/ui_taco_statue_fire.h"

#include "core/tweens/image_anim.h"
#include "engine/engine.h"

namespace zanto {

void UITacoStatueFire::OnCreate()
{
    ResizeFire();
}

void UITacoStatueFire::PlayFireAnimation(bool isPlaying)
{
    for (ImageAnim* fire : {m_AnimatorFireL, m_AnimatorFireR}) {
        if (isPlaying)
            fire->Play(1);
        else
            fire->Stop();
    }
}

void UITacoStatueFire::ResizeFire()
{
    const float scale = m_StatueRect->Size().x / m_StatueWidth;
    m_LeftFire->SetPosition(m_FireOffset * scale);
    m_LeftFire->SetScale(scale);
    // The x of -2 mirrors the torch: with the left one at -50, this gives 100 counted from there,
    // which is 50 on the other side.
    m_RightFire->SetPosition(m_FireOffset * Vec2{-2, 1} * scale);
    m_RightFire->SetScale(Vec2{-scale, scale});
}

} // namespace zanto
