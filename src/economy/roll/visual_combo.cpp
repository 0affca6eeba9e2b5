/*
 * Drives the blaze from combo levels. UpdateCombo compares the new level with the last one and
 * either starts a cross-fade, which OnFrame then carries out, or switches the animator for the
 * step between levels 0 and 1. It also sets strengths that BackgroundParticlesController reads
 * each frame.
 */
#include "economy/roll/visual_combo.h"

#include "core/state/game_data.h"
#include "economy/sky/background_particles_controller.h"
#include "engine/engine.h"

#include <array>

namespace zanto {
namespace {

constexpr int Sets = 3;
constexpr float FirstShower = 0.4f;
constexpr std::array<float, Sets> ShowerOfSet{0.6f, 0.8f, 1};

} // namespace

void VisualCombo::OnFirstFrame()
{
    m_Anim->speed = 0;
}

void VisualCombo::UpdateCombo(int level)
{
    BackgroundParticlesController& particles = *BackgroundParticlesController::Instance;
    const int lastLevel = m_LastID + 1;
    // Levels go up to 3, as level - 1 indexes ShowerOfSet. A jump from 0 to 2 fades from set -1,
    // which SetAlpha ignores.
    if (level >= 2 || (level == 1 && lastLevel == 2)) {
        CrossFade(m_LastID, level - 1);
    } else if (level == 1 && lastLevel == 0) {
        m_Anim->speed = 1;
        // Level 1 reached from below showers at 0.4; falling back to it from 2 gives 0.6 through
        // the fade.
        particles.m_Shower_Interpolation = FirstShower;
        particles.m_Confetti_Interpolation = GameData::Instance->GetTacoProgress();
    } else if (level == 0 && lastLevel == 1) {
        m_Anim->speed = 0;
        particles.m_Confetti_Interpolation = 0;
    }
    m_LastID = level - 1;
}

void VisualCombo::CrossFade(int from, int to)
{
    m_OutroID = from;
    m_IntroID = to;
    m_AlphaVal = 0;
    m_Transitioning = true;
}

void VisualCombo::OnFrame(float dt)
{
    if (m_Transitioning) {
        m_AlphaVal = std::min(m_AlphaVal + dt * m_TransitionSpeed, 1.0f);
        SetAlpha(m_OutroID, 1 - m_AlphaVal);
        SetAlpha(m_IntroID, m_AlphaVal);
        BackgroundParticlesController::Instance->m_Shower_Interpolation = ShowerOfSet[m_IntroID];
        // The fade ends after the frame that wrote exactly 0 and 1.
        m_Transitioning = m_AlphaVal < 1;
    }
    if (m_IntroID == Sets - 1)
        m_RaysPivot->SetRotation(Repeat(m_RaysPivot->Rotation() + m_RaysSpeed * dt, 360));
}

void VisualCombo::SetAlpha(int set, float alpha)
{
    const std::array sets{&m_Combo1Sprites, &m_Combo2Sprites, &m_Combo3Sprites};
    if (!InRange(sets, set))
        return;
    for (Image* image : *sets[set])
        image->SetAlpha(alpha);
}

} // namespace zanto
