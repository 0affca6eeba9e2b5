/*
 * Play starts the PopIn routine, which poses the targets once a frame. m_Animating stays set until
 * it ends, so two pop-ins never drive the same images.
 */
#include "core/effects/ui_scale_fade_anim.h"

#include "engine/engine.h"

namespace zanto {

void UIScaleFadeAnim::Play()
{
    if (!m_Animating)
        Start(PopIn());
}

Routine UIScaleFadeAnim::PopIn()
{
    constexpr float duration = 0.5f;

    m_Animating = true;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // The last frame may overshoot: 0.51 / 0.5 is 1.02, which is cut to 1, so the images end
        // at exactly full size.
        Pose(std::min(elapsed / duration, 1.0f));
        co_await NextFrame();
    }
    m_Animating = false;
}

void UIScaleFadeAnim::Pose(float progress)
{
    for (Image* target : m_Targets) {
        target->GetNode().SetScale(m_ScaleToReach * progress);
        target->color = Color::White().WithAlpha(progress);
    }
}

} // namespace zanto
