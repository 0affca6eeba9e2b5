/*
 * Switches the cameras, canvases and input that make up the worlds. Each world's Display method
 * asks BeginSwitch for leave, hides the other two worlds, opens its own and finishes with
 * EndSwitch, which brings up the belt if no overlay is open. m_Toggling is set for the later part,
 * so a switch requested from a call made there is refused. The rest locks navigation buttons and
 * sizes the city strip, whose width, snap points and resting place follow from the number of
 * restaurants owned.
 */
#include "ui/worlds/ui_display_controller.h"

#include "core/state/game_data.h"
#include "economy/city/ui_map_manager.h"
#include "economy/roll/taco_manager.h"
#include "economy/sky/background_controller.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/expedition/ui_taco_statue_fire.h"
#include "progression/quests/quest_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/screen_button_controller.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_center_on_child.h"

namespace zanto {
namespace {

// What the tutorials are told the scene changed to.
constexpr int CityScene = 0;
constexpr int TacoScene = 1;

void SetBackdropActive(bool active)
{
    TacoManager::Instance->m_BGController->m_IsActive = active;
}

} // namespace

bool UIDisplayController::BeginSwitch(Worlds target, ButtonState button, bool ignoreIfMenuDisplayed)
{
    if (m_Toggling || (ignoreIfMenuDisplayed && GameData::Instance->m_MenuDisplayed))
        return false;
    if (!ignoreIfMenuDisplayed)
        GameData::Instance->m_InputLocked = target != Worlds::Tortilla;
    // Until the caller stores the new world, M_isSameWorld tells whether the request is for the
    // world already shown.
    m_nextWorld = target;
    m_ScreenBtnCtrl->TryDisplayState(button);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Close);
    return true;
}

void UIDisplayController::EndSwitch(eContextualBelts belt)
{
    if (UIOverlayManager::Instance->M_isNoneState())
        UIContextualBeltsManager::Instance->ShowBelt(belt);
    m_Toggling = false;
}

void UIDisplayController::DisplayTaco(bool ignoreIfMenuDisplayed)
{
    if (!BeginSwitch(Worlds::Tortilla, ButtonState::Taco, ignoreIfMenuDisplayed))
        return;
    m_curWorld = Worlds::Tortilla;
    HideCity();
    HideChoza();
    m_Toggling = true;
    SetTacoRefsEnabled(true);
    EnableAll(m_TacoCameras, true);
    SetBackdropActive(true);
    TutorialManager::Instance->m_TUTOMainMecs->IncidentCheck(Incident::SceneChange, TacoScene);
    EndSwitch(eContextualBelts::TacoScreen);
}

void UIDisplayController::DisplayCity(bool ignoreIfMenuDisplayed)
{
    if (!BeginSwitch(Worlds::City, ButtonState::City, ignoreIfMenuDisplayed))
        return;
    UITacoStatueFire::Instance->PlayFireAnimation(true);
    HideTaco();
    HideChoza();
    SetCityRefsEnabled(true);
    m_Toggling = true;
    // Stored after both hides, so calls made from them still see the former world; DisplayTaco and
    // DisplayChoza store theirs before hiding.
    m_curWorld = Worlds::City;
    UIMapManager::Instance->OpeningOverlay();
    const TutorialManager& tutorials = *TutorialManager::Instance;
    tutorials.m_TUTOMainMecs->IncidentCheck(Incident::SceneChange, CityScene);
    tutorials.m_TUTOIngredients->IncidentCheck(Incident::SceneChange, CityScene);
    tutorials.m_TUTORelics->IncidentCheck(Incident::SceneChange, CityScene);
    EndSwitch(eContextualBelts::CityScreen);
}

void UIDisplayController::DisplayChoza(bool ignoreIfMenuDisplayed)
{
    if (!BeginSwitch(Worlds::Choza, ButtonState::Choza, ignoreIfMenuDisplayed))
        return;
    m_curWorld = Worlds::Choza;
    HideCity();
    HideTaco();
    m_Toggling = true;
    QuestManager::Instance->OpeningOverlay();
    EndSwitch(eContextualBelts::ChozaScreen);
}

// Runs a full switch to the world already shown, and passing false lets it through while a menu is
// displayed. Space and Intro have no branch of their own and end at the taco screen.
void UIDisplayController::DisplayCurrentWorld()
{
    if (IsCityDisplayed())
        DisplayCity(false);
    else if (IsChozaDisplayed())
        DisplayChoza(false);
    else
        DisplayTaco(false);
}

// Leaves no world displayed: with Intro as the current world, the three checks for a displayed
// world all answer false. Clearing m_Toggling lets the next switch through even if the reset came
// in the middle of one.
void UIDisplayController::KillTacoInputsBecauseReset()
{
    GameData::Instance->m_InputLocked = true;
    TacoPeopleManager::Instance->KillParticles();
    SetCityRefsEnabled(false);
    SetTacoRefsEnabled(false);
    HideCityInfo();
    m_curWorld = Worlds::Intro;
    SetBackdropActive(false);
    m_Toggling = false;
}

void UIDisplayController::HideTaco()
{
    TacoPeopleManager::Instance->KillParticles();
    EnableAll(m_TacoCameras, false);
    SetTacoRefsEnabled(false);
    SetBackdropActive(false);
}

void UIDisplayController::HideCity()
{
    UITacoStatueFire::Instance->PlayFireAnimation(false);
    SetCityRefsEnabled(false);
    HideCityInfo();
    UIMapManager::Instance->ClosingOverlay(false);
}

// SetCityRefsEnabled does not turn these back on; an info canvas is opened singly through
// ShowCityInfoCanvas.
void UIDisplayController::HideCityInfo()
{
    EnableAll(m_CityInfoCanvases, false);
    EnableAll(m_CityInfoGraphRays, false);
}

void UIDisplayController::HideChoza()
{
    QuestManager::Instance->CloseChoza();
}

void UIDisplayController::SetTacoRefsEnabled(bool enabled)
{
    m_TacoUICanvas->SetEnabled(enabled);
    EnableAll(std::array{m_TacoUICamera, m_Taco3DCamera}, enabled);
}

void UIDisplayController::SetCityRefsEnabled(bool enabled)
{
    m_SliderCanvas->SetEnabled(enabled);
    EnableAll(std::array{m_RandomDropCamera, m_CityCamera, m_CitySliderCamera, m_CityInfoCamera}, enabled);
    EnableAll(m_CityCanvases, enabled);
}

void UIDisplayController::UpdateLockState(LockNavBtns tutoPart)
{
    switch (tutoPart) {
    case LockNavBtns::TortillaOnly: ShowSwitchButton(false, true, false); break;
    case LockNavBtns::NoChoza: ShowSwitchButton(true, true, false); break;
    case LockNavBtns::AllLock: ShowSwitchButton(false, false, false); break;
    case LockNavBtns::AllUnlock: ShowSwitchButton(true, true, true); break;
    case LockNavBtns::CityOnly: ShowSwitchButton(true, false, false); break;
    }
}

void UIDisplayController::ShowSwitchButton(bool showCity, bool showTaco, bool showChoza)
{
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    Log::Info("show city: {}, show taco: {}, show close: {}", text(showCity), text(showTaco), text(showChoza));
    // The order changes here: taco comes before city in this call, but after it in
    // ShowSwitchButton.
    m_ScreenBtnCtrl->SetButtonInteractable(showTaco, showCity, showChoza);
}

void UIDisplayController::SetNavBtnState(ButtonState state, bool enable)
{
    m_ScreenBtnCtrl->SetBtnState(state, enable);
}

void UIDisplayController::UpdateCitySize(int size)
{
    // The owned restaurants, and the next one for sale if there is one.
    const int blocks = std::clamp(size + 1, 1, TacoBase::RESTSIZE);
    // Sizes come from the first sign and the first block, so neither list may be empty.
    const float signWidth = m_MiddleSigns.front()->Size().x;
    m_DistanceBetweenElements = m_CityBlocks.front()->Size().x + signWidth;
    // The width counts a sign after each block but the last. With blocks 100 wide, signs 20 wide
    // and two of several restaurants owned, three blocks are shown and the width is 3 * 120 - 20 =
    // 340.
    const float width = blocks * m_DistanceBetweenElements - signWidth;

    for (int i = 0; i < std::ssize(m_InfoBlocks); ++i)
        m_InfoBlocks[i]->SetActive(i < blocks);
    m_SliderContent->SetSize({width, m_SliderContent->Size().y});
    m_FinalSign->SetPosition({width, 0});

    // The strip comes to rest on the last restaurant owned.
    m_CenterOnChild->CalcPoints(blocks);
    // With two owned and three blocks shown, the points are 0, 0.5 and 1, and the last but one is
    // the second restaurant. Once all are owned there is no block for sale, so the last point is
    // right. CalcPoints yields at least two points, which keeps the index in range.
    const std::vector<float>& points = m_CenterOnChild->m_Points;
    m_CenterOnChild->SetBarValue(size < TacoBase::RESTSIZE ? points[points.size() - 2] : points.back());
}

void UIDisplayController::ShowCityInfoCanvas(int idx, bool show)
{
    if (IsTacoDisplayed() || !InRange(m_CityInfoCanvases, idx))
        return;
    // The two lists run in parallel, so there must be at least as many raycasters as canvases.
    ShowCanvas(m_CityInfoCanvases[idx], m_CityInfoGraphRays[idx], show);
}

void UIDisplayController::EnableCityScroll(bool enable)
{
    m_CenterOnChild->m_ScrollDependent->SetEnabled(enable);
}

} // namespace zanto
