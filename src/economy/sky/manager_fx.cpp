/*
 * Plays particle effects and image clips, and drives the white flash on the buildings' shared
 * material. PlayFX sorts the effects: BUY_RESTAURANT is a clip alone, LEVELUP_RESTAURANT is
 * particles and a clip, and the others are particles alone. A clip also starts the flash through
 * DoFadeToWhite, which sets the state that OnFrame then works off frame by frame.
 */
#include "economy/sky/manager_fx.h"

#include "core/audio/audio_manager.h"
#include "core/effects/particle_family.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"

namespace zanto {
namespace {

bool PlaysAtRestaurant(SpecialFX effect)
{
    return effect >= SpecialFX::PRESTIGE && effect <= SpecialFX::LEVELUP_RESTAURANT;
}

} // namespace

bool ManagerFX::PositiveEvent(SpecialFX effect)
{
    return effect == SpecialFX::GOURMET || effect == SpecialFX::LEVELUP_CHEF || effect == SpecialFX::PINATA_TIME
        || effect == SpecialFX::ZANTO_TACO || effect == SpecialFX::ZANTO_TIP;
}

void ManagerFX::PlayFX(SpecialFX effect, int idx)
{
    if (!InRange(m_FXs, Index(effect))) {
        Log::Error("There is no effect {}", Index(effect));
        return;
    }
    // An index outside the range falls back to the nearest slot, so -1 becomes 0.
    const int restaurant = std::clamp(idx, 0, RESTSIZE - 1);
    if (effect == SpecialFX::BUY_RESTAURANT)
        return PlayImage("BuyFX", restaurant);

    if (PlaysAtRestaurant(effect))
        m_FXPos[Index(effect)]->SetPosition({CityBuilder::Instance->m_HeightHelpers[restaurant]->Position().x, 0});
    PlayWithChildren(m_FXs[Index(effect)]);
    if (effect == SpecialFX::LEVELUP_RESTAURANT)
        PlayImage("LevelUpFX", restaurant);
}

void ManagerFX::PlayImage(const char* clip, int idx)
{
    m_ImageRect->SetPosition(CityBuilder::Instance->m_RestaurantCanvasRectTs[idx]->Position());
    m_ImageAnim->Play(clip);
    DoFadeToWhite();
}

void ManagerFX::Celebrate(SpecialFX effect, int restaurant)
{
    PlayFX(effect, restaurant);
    AudioManager::Instance->PlaySFXSpecific(SFXID::PositiveEvent0);
}

void ManagerFX::DoFadeToWhite()
{
    m_CurTime = 0;
    m_GoingUp = true;
    m_GoingDown = false;
}

void ManagerFX::OnFrame(float dt)
{
    if (!m_GoingUp && !m_GoingDown)
        return;
    // The time rises to m_HalfTime and falls back to 0. The turning frame runs both branches, so
    // its step is added and taken off again; a first frame of 0.3 s or more therefore ends the
    // flash at once.
    if (m_GoingUp) {
        m_CurTime += dt;
        m_GoingDown = m_CurTime >= m_HalfTime;
        m_GoingUp = !m_GoingDown;
    }
    if (m_GoingDown) {
        m_CurTime -= dt;
        m_GoingDown = m_CurTime > 0;
    }
    m_Sample->material->SetFloat("_ColorLerp", Clamp01(m_CurTime / m_HalfTime));
}

} // namespace zanto
