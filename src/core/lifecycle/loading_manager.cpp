/*
 * Moves three kinds of fade forward in each frame: the title overlay, the helper image used for
 * white, black and pots fades, and the separate black image. Most public calls only set a starting
 * state, which OnFrame then steps until the second is over. While the overlay fades, the helper
 * fade stands still; the black image fades independently of both. They share one camera and
 * canvas, so a finished overlay or black fade leaves these on while the helper image is in use.
 */
#include "core/lifecycle/loading_manager.h"

#include "core/effects/particle_family.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"

#include <algorithm>

namespace zanto {
namespace {

ParticleSystem* Stars()
{
    return TutorialManager::Instance->m_StarParticles;
}

} // namespace

void LoadingManager::Show()
{
    // Taking the flag here means that a second call does nothing, even when the overlay has not
    // been hidden in between.
    if (!std::exchange(m_ShowFadeOnce, false))
        return;
    SetOverlayAlpha(1);
    SetLoadingEnabled(true);
}

void LoadingManager::Hide()
{
    m_CurTime = 0;
    m_OnFade = true;
    if (TutorialManager::Instance->m_OnIntroSequence)
        PlayWithChildren(Stars());
}

void LoadingManager::SetLoadingEnabled(bool enabled)
{
    m_LoadingCamera->SetEnabled(enabled);
    ShowCanvas(m_LoadingCanvas, m_LoadingGraphRay, enabled);
}

void LoadingManager::ShowWhiteFade(bool white)
{
    BeginHelperFade(FadeType::WhiteFadeIn, m_WhiteSprite, white ? Color::White() : Color::Black(), 0);
}

void LoadingManager::HideWhiteFade(bool white)
{
    // Kept for the end of the fade, where StepHelperFade stops the stars only after a white one.
    m_IsWhite = white;
    BeginHelperFade(FadeType::WhiteFadeOut, m_WhiteSprite, white ? Color::White() : Color::Black(), 1);
}

void LoadingManager::ShowPotsFade(bool showPots, float secondsShown, bool plus)
{
    m_FadeDelay = secondsShown;
    BeginHelperFade(FadeType::PotsFadeIn, plus ? m_ZantaSuertePlusBGSprite : m_ZantaSuerteBGSprite, Color::White(), 0);
    // Must follow BeginHelperFade, which hides the pots. With showPots and plus both true only the
    // plus pots appear; with showPots false neither do, and plus merely picks the background.
    ShowPots(showPots && !plus, showPots && plus);
    if (showPots)
        PlayWithChildren(Stars());
    else
        StopWithChildren(Stars());
}

void LoadingManager::HidePotsFade()
{
    // A game that starts into the jars still has its title screen behind the curtain.
    SetOverlayAlpha(0);
    // Skips BeginHelperFade so that the sprite and pots on show stay as they are while they fade.
    m_CurAlpha = 1;
    m_FateType = FadeType::PotsFadeOut;
}

void LoadingManager::ShowFadeToBlack()
{
    m_FadeToBlack->SetEnabled(true);
}

void LoadingManager::ActivateFadeToBlack()
{
    SetLoadingEnabled(true);
    m_FirstFadeToBlack = true;
    m_FadeToBlackETA = 0;
}

void LoadingManager::OnFrame(float dt)
{
    if (m_FirstFadeToBlack)
        StepFadeFromBlack(dt);
    if (m_OnFade)
        StepOverlayFade(dt);
    else
        StepHelperFade(dt);
}

void LoadingManager::StepFadeFromBlack(float dt)
{
    m_FadeToBlackETA += dt;
    m_FadeToBlack->SetAlpha(std::max(1 - m_FadeToBlackETA, 0.0f));
    if (m_FadeToBlackETA < 1)
        return;
    m_FirstFadeToBlack = false;
    m_FadeToBlack->SetEnabled(false);
    SwitchOffUnlessFading();
}

void LoadingManager::StepOverlayFade(float dt)
{
    // A part already at 0.3 stays there until m_CurTime passes 0.7, then fades with the rest.
    m_CurTime = std::min(m_CurTime + dt, 1.0f);
    // Never brighter than it is: a return from the background must not flash the title through another fade.
    for (CanvasGroup* part : m_FadeReferences)
        part->alpha = std::min(part->alpha, 1 - m_CurTime);
    if (m_CurTime < 1)
        return;
    m_OnFade = false;
    m_ShowFadeOnce = false;
    SwitchOffUnlessFading();
}

void LoadingManager::StepHelperFade(float dt)
{
    const FadeType fade = m_FateType;
    if (fade == FadeType::MAX)
        return;

    const bool rising = fade == FadeType::WhiteFadeIn || fade == FadeType::PotsFadeIn;
    SetHelperAlpha(std::clamp(m_CurAlpha + (rising ? dt : -dt), 0.0f, 1.0f));
    // The exact comparison holds because the clamp returns the bound itself once the alpha reaches
    // or passes it.
    if (m_CurAlpha != (rising ? 1 : 0))
        return;

    m_FateType = FadeType::MAX;
    if (fade == FadeType::PotsFadeIn)
        m_CurtainTimer = After(m_FadeDelay, [this] { HidePotsFade(); });
    if (fade == FadeType::WhiteFadeOut && m_IsWhite)
        StopWithChildren(Stars());
    if (!rising) {
        m_HelperFade->SetEnabled(false);
        ShowPots(false, false);
        SetLoadingEnabled(false);
    }
}

void LoadingManager::BeginHelperFade(FadeType type, const Sprite& sprite, Color color, float alpha)
{
    // A curtain still waiting would otherwise call HidePotsFade in the middle of the new fade and
    // turn it into a fade-out.
    m_CurtainTimer.Stop();
    m_FateType = type;
    m_HelperFade->sprite = sprite;
    m_HelperFade->color = color;
    m_HelperFade->SetEnabled(true);
    ShowPots(false, false);
    SetHelperAlpha(alpha);
    SetLoadingEnabled(true);
}

// The fade image switches the overlay off itself when it has faded out.
void LoadingManager::SwitchOffUnlessFading()
{
    // The image is asked, not m_FateType, because that is already MAX while the curtain stands and
    // waits for its timer.
    if (!m_HelperFade->IsEnabled())
        SetLoadingEnabled(false);
}

void LoadingManager::SetHelperAlpha(float alpha)
{
    m_CurAlpha = alpha;
    m_HelperFade->SetAlpha(alpha);
    for (CanvasGroup* part : {m_ZantaSuerteImage, m_m_ZantaSuertePots, m_ZantaSuertePlusPots})
        part->alpha = alpha;
}

void LoadingManager::SetOverlayAlpha(float alpha)
{
    for (CanvasGroup* part : m_FadeReferences)
        part->alpha = alpha;
}

void LoadingManager::ShowPots(bool normal, bool plus)
{
    m_ZantaSuerteImage->GetNode().SetActive(normal || plus);
    m_m_ZantaSuertePots->GetNode().SetActive(normal);
    m_ZantaSuertePlusPots->GetNode().SetActive(plus);
}

} // namespace zanto
