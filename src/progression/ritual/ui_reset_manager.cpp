/*
 * Opens and closes the ritual overlay in answer to the Btn_ShowRitual signal. A request to show
 * only lights the fires and presses OverlayID::Reset at the overlay manager; the texts and the
 * canvas come on later, in ShowResetOverlay. Closing is delayed and held in m_Hiding, which both
 * ShowResetOverlay and CloseOverlay stop first, so that at most one hiding is pending.
 */
#include "progression/ritual/ui_reset_manager.h"

#include "core/shared/signal_manager.h"
#include "core/state/game_data.h"
#include "core/tweens/image_anim.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/perks/perk_manager.h"
#include "progression/ritual/cosmic_seeds.h"
#include "progression/ritual/reset_anim_manager.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {

void UIResetManager::OnEnable()
{
    SignalManager::OnSignalEmission_Bool.Add(this, [this](eSignalTag tag, bool show) { Handle_ShowReset(tag, show); });
}

void UIResetManager::OnDisable()
{
    SignalManager::OnSignalEmission_Bool.Remove(this);
}

void UIResetManager::Handle_ShowReset(eSignalTag tag, bool show)
{
    if (tag != eSignalTag::Btn_ShowRitual)
        return;
    if (show)
        DisplayReset();
    else
        CloseOverlay();
}

void UIResetManager::DisplayReset()
{
    if (ResetAnimManager::Instance->m_OnResetZone)
        return;
    PlayFireAnimation(true);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Reset);
}

void UIResetManager::ShowResetOverlay()
{
    // A close that is still waiting would otherwise hide the overlay just after it came on.
    m_Hiding.Stop();
    ShowHideReset(true);
    SetCanvasVisible(true);
}

void UIResetManager::CloseOverlay()
{
    m_Hiding.Stop();
    m_Hiding = After(UIOverlayManager::Instance->m_overlayDelay, [this] {
        PlayFireAnimation(false);
        SetCanvasVisible(false);
    });
}

void UIResetManager::PlayFireAnimation(bool play)
{
    for (ImageAnim* fire : m_FireAnims) {
        if (play)
            fire->Play(1);
        else
            fire->Stop();
        // The image goes off with its animation, or the last frame would stay on screen.
        fire->m_Image->SetEnabled(play);
    }
}

// The counts are read at the moment of the call and don't follow later changes; false empties all
// three labels.
void UIResetManager::ShowHideReset(bool show)
{
    const auto figure = [](InlineGraphID icon, int count) { return GetInlineStr(icon) + To4DFormat(count); };
    m_TacoAmount->SetText(show ? figure(InlineGraphID::RESTAURANT, CityBuilder::Instance->m_RestaurantCount) : "");
    m_Sacrificed->SetText(show ? figure(InlineGraphID::RECIPE, GameData::Instance->m_CurCarne) : "");
    m_SeedAmount->SetText(show ? SeedText(RitualYield()) : "");
}

void UIResetManager::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_ResetRitualCanvas, m_Raycaster, visible);
}

bool UIResetManager::OffersThePlanets()
{
    return PerkManager::Instance->GetPerksUnlocked() > 0;
}

} // namespace zanto
