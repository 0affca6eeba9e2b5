/*
 * Runs the overlays as a state machine around m_CurState. ButtonClicked raises m_transitioning and
 * passes the press to DoTransition, which rejects it, opens an overlay from the world or leaves
 * the current one. TransitionTo changes the state and starts the slides, and OverlayDelay lowers
 * m_transitioning at the end; a path without a slide must lower it itself, or later presses would
 * be ignored. When one overlay replaces another, the old content closes before the slide down and
 * the new content opens after it.
 */
#include "ui/overlays/ui_overlay_manager.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_data.h"
#include "core/tweens/rect_anim.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/restaurants/restaurant.h"
#include "economy/restaurants/restaurant_interior_particle_controller.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/ritual/ui_reset_manager.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/screen_button_controller.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/overlay_anim_controller.h"
#include "ui/overlays/ui_menu_manager.h"
#include "ui/screens/ui_credits_manager.h"
#include "ui/screens/ui_options_manager.h"
#include "ui/screens/ui_stats_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

#include <algorithm>

namespace zanto {

using enum OverlayID;

namespace {

bool IsAmong(OverlayID id, std::initializer_list<OverlayID> ids)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool IsClosing(OverlayID id)
{
    return IsAmong(id, {Close, CloseAll, None});
}

void MarkNoWorld()
{
    UIDisplayController::Instance->m_ScreenBtnCtrl->TryDisplayState(ButtonState::None);
}

void TellMainTutorial(Incident incident, OverlayID overlay)
{
    TutorialManager::Instance->m_TUTOMainMecs->IncidentCheck(incident, Index(overlay));
}

} // namespace

bool UIOverlayManager::Accepts(OverlayID pressed) const
{
    // The table of allowed moves. From the world, for example, Stats is accepted but Credits is
    // not, as that opens from Options. Reset lets every press through.
    switch (m_CurState) {
    case None:
        return IsAmong(pressed, {Menu, Carne, Store, RestaurantEdit, Inventory, Options, Stats, Prestige, Reset});
    case Menu: return IsAmong(pressed, {Options, Close});
    case Carne:
    case Store: return IsAmong(pressed, {Store, Options, Close});
    case RestaurantEdit: return IsAmong(pressed, {Store, Options, Prestige, Inventory, Close});
    case Inventory: return IsAmong(pressed, {Store, RestaurantEdit, Options, Stats, Prestige, Close});
    case Options: return IsAmong(pressed, {Credits, Close});
    case Credits: return IsAmong(pressed, {Options, Close});
    case Stats: return IsAmong(pressed, {Inventory, Options, Reset, Close});
    // CloseAll goes straight to the world, where Close may step back to another overlay.
    case Prestige: return IsAmong(pressed, {RestaurantEdit, Inventory, Options, Close, CloseAll});
    case Reset: return true;
    default: return false;
    }
}

void UIOverlayManager::ButtonClicked(OverlayID overlayID)
{
    if (m_transitioning || GameData::Instance->m_IsTickTime || GameData::Instance->ValidatingPinataClick)
        return;
    if (IsClosing(overlayID) && m_CurState != Inventory)
        UIContextualBeltsManager::Instance->ResetSelections();
    UpdateKitchenParticles(overlayID);
    // This must come before DoTransition, which on some paths lowers the flag again before it
    // returns.
    M_Transitioning(true);
    DoTransition(overlayID);
}

void UIOverlayManager::M_Transitioning(bool transitioning)
{
    m_transitioning = transitioning;
    OnTransitionChangedEvent.Raise();
}

void UIOverlayManager::UpdateKitchenParticles(OverlayID pressed)
{
    if (pressed == RestaurantEdit)
        m_KitchenParticles1->ShowParticles(m_overlayDelay * 0.5f);
    else
        m_KitchenParticles1->HideParticles();
}

void UIOverlayManager::DoTransition(OverlayID pressed)
{
    if (IsAmong(pressed, {Carne, Options, Prestige}))
        UIContextualBeltsManager::Instance->HideBelt();
    if (!IsClosing(pressed))
        MarkNoWorld();

    if (!Accepts(pressed)) {
        // No slide follows a rejected press, so OverlayDelay will not lower the flag.
        M_Transitioning(false);
    } else if (m_CurState == Store && pressed == Store) {
        // The store is already up, so its premium page is shown in place, without a slide.
        UIStoreManager::Instance->DisplayPremiumStore(true);
        M_Transitioning(false);
    } else if (m_CurState == None) {
        OpenFromWorld(pressed);
    } else {
        LeaveCurrent(pressed);
    }
}

void UIOverlayManager::OpenFromWorld(OverlayID pressed)
{
    if (IsAmong(pressed, {Carne, Options}))
        TellMainTutorial(Incident::OverlayOpened, pressed);
    // Nothing has to slide away first, so the content opens at once and not in ShowOverlay.
    OpenContent(pressed, true);
    if (pressed == Menu)
        UIContextualBeltsManager::Instance->HideBelt();
    else if (pressed == RestaurantEdit)
        UIContextualBeltsManager::Instance->ShowBelt(eContextualBelts::KitchenScreen);
    TransitionTo(None, pressed, true);
}

void UIOverlayManager::LeaveCurrent(OverlayID pressed)
{
    // TransitionTo overwrites m_CurState, and the checks after it still need the overlay that was
    // left.
    const OverlayID current = m_CurState;
    if (pressed == Close && IsAmong(current, {Carne, Options}))
        TellMainTutorial(Incident::OverlayClosed, current);
    if (current == RestaurantEdit && pressed == Inventory)
        TutorialManager::Instance->m_TUTORelics->IncidentCheck(Incident::OverlayOpened, Index(Inventory));

    if (pressed == Close && current == Inventory)
        CelebrateLevelUp();
    // This closes the content of m_CurState, so it must run before the state changes.
    CloseContent(pressed);
    if (current == Options && pressed == Credits)
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::OPEN_CREDITS, 0);

    if (pressed == Close && IsAmong(current, {Credits, Prestige}) && UIDisplayController::Instance->M_isSameWorld())
        StepBack();
    else
        TransitionTo(current, pressed, !IsClosing(pressed));

    if (pressed == Close && current == RestaurantEdit)
        CelebrateLevelUp();
}

// The credits and the prestige screen close to the overlay they were opened from, unless the world is changing.
void UIOverlayManager::StepBack()
{
    // m_CurState is still the overlay being left. ButtonClicked has just hidden the kitchen
    // particles because Close was pressed, so they are shown again for the editor.
    if (m_CurState == Prestige) {
        UIContextualBeltsManager::Instance->ShowBelt(eContextualBelts::KitchenScreen);
        UpdateKitchenParticles(RestaurantEdit);
        UIRestaurantEditManager::Instance->ShowRestInfo(RestInfo::RestEdit);
    }
    // The destination depends only on the overlay being left: Prestige leads to RestaurantEdit,
    // and Credits to Options.
    TransitionTo(m_CurState, m_CurState == Prestige ? RestaurantEdit : Options, true);
    // DoTransition skips this for a closing press, but here another overlay follows and not the
    // world.
    MarkNoWorld();
}

void UIOverlayManager::OpenContent(OverlayID overlay, bool fromWorld)
{
    switch (overlay) {
    case Menu: UIMenuManager::Instance->OpeningOverlay(); break;
    case Carne: UICarneManager::Instance->OpeningOverlay(); break;
    case Store: UIStoreManager::Instance->OpeningNewStoreOverlay(); break;
    case RestaurantEdit: UIRestaurantEditManager::Instance->OpeningOverlay(fromWorld); break;
    case Inventory: UIInventoryManager::Instance->OpeningOverlay(); break;
    case Options: UIOptionsManager::Instance->OpeningOverlay(); break;
    case Credits: UICreditsManager::Instance->OpeningOverlay(); break;
    case Stats: UIStatsOverlayManager::Instance->OpeningOverlay(); break;
    case Prestige: UIStoreManager::Instance->OpeningOverlay(); break;
    case Reset: UIResetManager::Instance->ShowResetOverlay(); break;
    default: break;
    }
}

void UIOverlayManager::CloseContent(OverlayID pressed)
{
    switch (m_CurState) {
    case Menu: UIMenuManager::Instance->ClosingOverlay(); break;
    case Carne: UICarneManager::Instance->ClosingOverlay(true); break;
    case Store:
    case Prestige: UIStoreManager::Instance->ClosingOverlay(); break;
    // The editor is told whether it was closed with Close or is giving way to another request.
    case RestaurantEdit: UIRestaurantEditManager::Instance->ClosingOverlay(pressed == Close); break;
    case Inventory: UIInventoryManager::Instance->ClosingOverlay(); break;
    case Options: UIOptionsManager::Instance->ClosingOverlay(); break;
    case Credits: UICreditsManager::Instance->ClosingOverlay(); break;
    case Stats: UIStatsOverlayManager::Instance->ClosingOverlay(true); break;
    case Reset: UIResetManager::Instance->CloseOverlay(); break;
    default: break;
    }
}

void UIOverlayManager::CelebrateLevelUp()
{
    if (!m_isLevelUp)
        return;
    ManagerFX::Instance->PlayFX(SpecialFX::LEVELUP_RESTAURANT, m_LevelUpRestID);
    AudioManager::Instance->PlaySFXSpecific(SFXID::RestaurantLevelUpFX0);
    if (CityBuilder::Instance->At(m_LevelUpRestID).m_IsAwake)
        CrowdManager::Instance->TryMakeCelebrationAt(m_LevelUpRestID);
    // Cleared so that one level-up is celebrated once, whichever overlay is closed first.
    m_isLevelUp = false;
}

void UIOverlayManager::HideAllOverlays()
{
    // This bypasses both the table of moves and the m_transitioning guard, so it can run in the
    // middle of a slide.
    if (m_CurState != None)
        TransitionTo(m_CurState, None, false);
}

void UIOverlayManager::TransitionTo(OverlayID toClose, OverlayID toOpen, bool menuClose)
{
    // Both ids are kept for OverlayDelay, which reads them after the slide; -1 stands for no
    // overlay.
    m_ClosingCameraID = toClose == None ? -1 : Index(toClose);
    if (toClose != None)
        m_OverlayAnimController->DisplayOverlay(toClose, false);

    const bool backToWorld = IsClosing(toOpen);
    m_OpenedCameraID = backToWorld ? -1 : Index(toOpen);
    m_CurState = backToWorld ? None : toOpen;
    // Opening from the world or returning to it takes one m_overlayDelay, and a replacement takes
    // two, one down and one up. With a delay of 0.3 s, presses are accepted again after 0.3 or 0.6
    // s.
    if (backToWorld) {
        Start(OverlayDelay());
        ShowTopButtons(true);
    } else if (toClose == None) {
        ShowTopButtons(false);
        SlideUp(toOpen);
    } else {
        Start(ShowOverlay(toOpen));
    }
    UIMapManager::Instance->TryShowMap(backToWorld);

    // True brings the fade in behind an overlay, and false takes it away for the world.
    if (menuClose)
        FadeIn();
    else
        FadeOut();
}

// One overlay replaces another only when that one has slid away.
Routine UIOverlayManager::ShowOverlay(OverlayID overlay)
{
    co_await Seconds(m_overlayDelay);
    // HideAllOverlays may have run during the wait. Its own OverlayDelay then ends the transition,
    // so nothing is lowered here.
    if (m_CurState == None)
        co_return;
    OpenContent(overlay, false);
    SlideUp(overlay);
}

void UIOverlayManager::SlideUp(OverlayID overlay)
{
    // The camera goes on before the slide, so that the overlay is seen moving. An overlay without
    // a camera just slides.
    if (Camera* camera = CameraOf(Index(overlay)))
        camera->SetEnabled(true);
    m_OverlayAnimController->DisplayOverlay(overlay, true);
    Start(OverlayDelay());
}

Routine UIOverlayManager::OverlayDelay()
{
    co_await Seconds(m_overlayDelay);
    // Two overlays can share a camera, which must then stay on for the one that has just opened.
    if (Camera* closed = CameraOf(m_ClosingCameraID); closed && closed != CameraOf(m_OpenedCameraID))
        closed->SetEnabled(false);
    if (m_OpenedCameraID == Index(Store))
        UIStoreManager::Instance->OverlayUpAnimFinished();
    else if (m_OpenedCameraID == Index(Carne))
        UICarneManager::Instance->OverlayUpAnimFinished();
    // Lowered last, so that presses are refused until the store or the meat screen has been told
    // that its slide is over.
    M_Transitioning(false);
}

Camera* UIOverlayManager::CameraOf(int id) const
{
    return InRange(m_CamerasOverlays, id) ? m_CamerasOverlays[id] : nullptr;
}

void UIOverlayManager::FadeIn()
{
    // A replacement asks for the fade again while it is already in; playing it anew would restart
    // it.
    if (m_AnimFade->IsIn("UI_FadeIn"))
        return;
    m_AnimFade->Play("UI_FadeIn");
    m_IsUsingFade = true;
    // Input passes from the main UI to the fade's own raycaster while an overlay is up.
    m_TacoUIRaycaster->SetEnabled(false);
    ShowCanvas(m_OverlayFade, m_FadeRaycaster, true);
    GameData::Instance->m_MenuDisplayed = true;
}

void UIOverlayManager::FadeOut()
{
    m_AnimFade->Play("UI_FadeOut");
    m_IsUsingFade = false;
    // The main UI takes input again at once, although the fade's canvas stays for another second.
    m_TacoUIRaycaster->SetEnabled(true);
    Start(RaycastDisableDelay());
    GameData::Instance->m_MenuDisplayed = false;
}

Routine UIOverlayManager::RaycastDisableDelay()
{
    co_await Seconds(1);
    // An overlay opened within that second is using the fade again, so the canvas must stay.
    if (m_IsUsingFade)
        co_return;
    ShowCanvas(m_OverlayFade, m_FadeRaycaster, false);
}

void UIOverlayManager::TurnOnBG(OverlayID claimant)
{
    // The latest claimant takes over. If Stats and then Store turn the background on, a late
    // TurnOffBG from Stats is refused and Store keeps it.
    m_BGClaimant = claimant;
    m_BGCamera->SetEnabled(true);
    m_BGCanvas->SetEnabled(true);
}

void UIOverlayManager::TurnOffBG(OverlayID claimant)
{
    if (claimant != m_BGClaimant) {
        Log::Info("{} IS TRYING TO CLOSE THE BG, BUT THE CLAIMANT IS: {}", EnumName(claimant), EnumName(m_BGClaimant));
        return;
    }
    m_BGCamera->SetEnabled(false);
    m_BGCanvas->SetEnabled(false);
}

void UIOverlayManager::SetUIObstruction(bool val)
{
    m_ObstructionCanvas->SetEnabled(val);
}

void UIOverlayManager::ShowTopButtons(bool show)
{
    Log::Info("show Top Btns: {}", show ? "True" : "False");
    m_GlobalAvisoAnim->Play(show ? 0 : 1);
}

} // namespace zanto
