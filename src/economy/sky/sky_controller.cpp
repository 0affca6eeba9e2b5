/*
 * Shows one block's scenery and fades it from one phase to another. DoTransition records the
 * wanted phase and its sprites, puts them on the overlay images and starts CrossFade, which brings
 * the overlays in over the base images and moves the tints along with them. At the end the base
 * images take over the targets and the overlays are switched off.
 */
#include "economy/sky/sky_controller.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {
namespace {

const auto& Scenery(LandscapeType type, int phase)
{
    return SpriteResources::Instance->m_LandscapResources[Index(type)].m_LSTransitions[phase];
}

struct Fade {
    Image* image;
    Color from;
    Color to;
};

} // namespace

void SkyController::OnCreate()
{
    m_SkySpriteBase->sprite = m_TransitionTargetSky = Scenery(m_SkyType, m_CurIndex).m_Sky;
    m_CitySpriteBase->sprite = m_TransitionTargetCity = Scenery(m_CityType, m_CurIndex).m_City;
    m_SkyBottomColor->color = Scenery(m_SkyType, m_CurIndex).m_SkyBottomColor;
    m_SkySpriteTrans->SetEnabled(false);
    m_CitySpriteTrans->SetEnabled(false);
}

void SkyController::EnableWindows(int type)
{
    // Skinned matches neither test, so it switches both sets of windows off.
    for (Image* window : m_Windows)
        window->SetEnabled(type == Ordinary);
    for (Image* window : m_PrestigeWindows)
        window->SetEnabled(type == Prestiged);
}

// A change that comes during a cross-fade starts another beside it; both finish on the latest targets.
void SkyController::DoTransition(int to, int typeOfRestaurant)
{
    // A repeated request for the phase already being faded to is dropped, except for EARLY, which
    // starts a new fade.
    if (to == m_CurIndex && to != Index(LandscapeState::EARLY) && m_Transitioning)
        return;
    m_CurIndex = to;
    m_Transitioning = true;
    m_SkySpriteTrans->sprite = m_TransitionTargetSky = Scenery(m_SkyType, to).m_Sky;
    m_CitySpriteTrans->sprite = m_TransitionTargetCity = Scenery(m_CityType, to).m_City;
    m_SkySpriteTrans->SetEnabled(true);
    m_CitySpriteTrans->SetEnabled(true);
    EnableWindows(typeOfRestaurant);
    Start(CrossFade());
}

Routine SkyController::CrossFade()
{
    for (Image* picture : {m_SkySpriteTrans, m_CitySpriteTrans})
        picture->SetAlpha(0);
    co_await NextFrame();

    // The tints start from the colours now on screen, so a fade that begins during another goes on
    // from there. The phase is read after the wait and is the latest one asked for.
    std::vector<Fade> fades{
        {m_SkyBottomColor, m_SkyBottomColor->color, Scenery(m_SkyType, m_CurIndex).m_SkyBottomColor}};
    for (Image* picture : {m_SkySpriteTrans, m_CitySpriteTrans})
        fades.push_back({picture, Color::White().WithAlpha(0), Color::White()});
    for (Image* lit : m_LightningDependencies)
        lit->SetEnabled(true);
    for (const auto* lit : {&m_LightningDependencies, &m_Windows, &m_PrestigeWindows}) {
        for (Image* image : *lit)
            fades.push_back({image, image->color, SpriteResources::Instance->m_SkyTints[m_CurIndex]});
    }
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        for (const Fade& fade : fades)
            fade.image->color = Lerp(fade.from, fade.to, elapsed / m_TransitionTime);
        // Tested after the colours are set, so the frame that reaches m_TransitionTime is still
        // drawn.
        if (elapsed >= m_TransitionTime)
            break;
        co_await NextFrame();
    }

    m_SkySpriteBase->sprite = m_TransitionTargetSky;
    m_CitySpriteBase->sprite = m_TransitionTargetCity;
    // The base images change while the overlays still cover them, and the overlays go a frame
    // later, so the old scenery does not flash up between.
    co_await NextFrame();
    m_SkySpriteTrans->SetEnabled(false);
    m_CitySpriteTrans->SetEnabled(false);
    m_Transitioning = false;
}

} // namespace zanto
