/*
 * Reads the first touch each frame and hands it to the taco or the city, depending on which screen
 * is shown. On the taco screen the current mode decides whether a touch rolls, throws once or
 * keeps throwing while held, with a cooldown between throws. evaluatingTouch carries the decision
 * about a touch from one frame to the next. In the city a tap is judged on release, by its
 * distance from the stored press. The pixel limits behind all this come from ResizeScreen, which
 * must run first.
 */
#include "economy/roll/input_manager.h"

#include "core/shared/ui_generic_data.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/roll/animation_manager.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/expedition/temple_signpost.h"
#include "progression/fiesta/fiesta_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// From slowest to fastest. Each taco tapper level is one step up, and so is altered input.
enum class InputMode { Roll, Tap, Turbo, FastTurbo };

InputMode CurrentMode()
{
    const GameData& game = *GameData::Instance;
    const int fastest = Index(InputMode::FastTurbo);
    const int level = game.TacoTapStatus();
    // A level outside 1 to 3, or an inactive tapper, counts as 0. Altered input then adds a step
    // up to the fastest mode: level 2 becomes FastTurbo, and level 3 stays there. The cast relies
    // on the order of InputMode.
    const int bought = game.TacoTapActive() && level >= 1 && level <= fastest ? level : 0;
    return static_cast<InputMode>(std::min(bought + (game.AlteredInput ? 1 : 0), fastest));
}

bool IsOver(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

} // namespace

void InputManager::OnFirstFrame()
{
    ResizeScreen();
    if (!m_AnimManager)
        m_AnimManager = Scene::Current().Find<AnimationManager>();
    // The taco branches of OnFrame use the manager unchecked, so without it the component switches
    // itself off.
    if (!m_AnimManager) {
        Log::Error("AnimationManager missing in this scene");
        SetEnabled(false);
    }
}

void InputManager::ResizeScreen()
{
    const float width = Screen::Width();
    const float height = Screen::Height();

    m_MINCityTouchLimitY = m_MIN_YCityLMultiplier * height;
    m_MAXCityTouchLimitY = m_MAX_YCityLMultiplier * height;
    m_MIN2CityTouchLimitX = m_MIN_XCityLMultiplier * width;
    m_MAX2CityTouchLimitX = m_MAX_XCityLMultiplier * width;

    // With a canvas multiplier of 1 and the default sizes, a width of 640 gives 2 pixels per unit.
    // The restaurant is then 520 wide, from 60 to 580, and a separator 20.
    const float pixelsPerUnit = width / (m_BaseResolution.x * UIGenericData::m_CanvasMultiplier);
    m_RestaurantWidth = m_BaseRestaurantWidth * pixelsPerUnit;
    m_SeparatorWidth = m_BaseSeparatorWidth * pixelsPerUnit;
    m_MINCityTouchLimitX = (width - m_RestaurantWidth) / 2;
    m_MAXCityTouchLimitX = m_MINCityTouchLimitX + m_RestaurantWidth;

    // At a height of 960 the defaults give a band from 120 to 840. Alerts lower the top to 744,
    // and the more-buttons panel raises the bottom to 252.
    m_MinYVal = m_minYTortillaValue * height;
    m_MaxYVal = m_maxYTortillaValue * height;
    m_MaxWithAlertsYVal = m_MaxYVal - m_maxYTortillaAvisosValue * height;
    m_MinYValWithMoreButtons = m_minYWithMoreButtonsValue * height;
}

void InputManager::OnFrame(float dt)
{
    // The order sets the priority: a locked input unrolls the tortilla, and the cooldown runs only
    // on the unlocked taco screen. The frame that uses up the cooldown reads no touch; the next
    // one does.
    if (!UIDisplayController::Instance->IsTacoDisplayed())
        CityInput();
    else if (GameData::Instance->m_InputLocked)
        m_AnimManager->TacoScrollReduction();
    else if (m_RemainingCooldown > 0)
        m_RemainingCooldown -= dt;
    else
        RouteTacoInput();
}

void InputManager::RouteTacoInput()
{
    m_RemainingCooldown = 0;
    switch (CurrentMode()) {
    case InputMode::Roll: return StandardTacoInput();
    case InputMode::Tap: return TacoTapper();
    case InputMode::Turbo: return TurboTaco(m_TurboTacoCooldown);
    case InputMode::FastTurbo: return TurboTaco(m_TurboTacoCooldownLv2);
    }
}

void InputManager::StandardTacoInput()
{
    const auto touch = Input::FirstTouch();
    if (!touch) {
        m_AnimManager->TacoScrollReduction();
    } else if (touch->phase == TouchPhase::Began) {
        // Where the touch begins decides for its whole life, so a finger that slides into the band
        // later rolls nothing.
        evaluatingTouch = IsValidTouch(*touch);
        if (evaluatingTouch)
            m_AnimManager->InitRotation(touch->position);
    } else if (touch->phase == TouchPhase::Moved) {
        // CalcRotation returns false on completing a taco, which ends this touch's say: one swipe
        // makes at most one taco.
        evaluatingTouch = evaluatingTouch && m_AnimManager->CalcRotation(touch->position);
    } else if (IsOver(touch->phase)) {
        // The lifting position still counts and can complete the taco.
        if (evaluatingTouch)
            m_AnimManager->CalcRotation(touch->position);
        evaluatingTouch = false;
        m_AnimManager->EndRotation();
    }
}

void InputManager::TacoTapper()
{
    const auto touch = Input::FirstTouch();
    if (touch && touch->phase == TouchPhase::Began)
        TryThrow(*touch, m_TacoTapperCooldown);
}

void InputManager::TurboTaco(float cooldown)
{
    const auto touch = Input::FirstTouch();
    if (!touch)
        return;
    // A held finger throws again after each cooldown, moving or not. Once it leaves the band
    // TryThrow fails, and the touch stays dead until a new one begins.
    if (IsOver(touch->phase))
        evaluatingTouch = false;
    else if (touch->phase == TouchPhase::Began || evaluatingTouch)
        evaluatingTouch = TryThrow(*touch, cooldown);
}

bool InputManager::TryThrow(const Touch& touch, float cooldown)
{
    // A refused touch starts no cooldown.
    if (!IsValidTouch(touch))
        return false;
    m_AnimManager->TrowByTap(touch.position);
    m_RemainingCooldown = cooldown;
    return true;
}

// A touch that a button or a list has taken is theirs, wherever in the band it lies.
bool InputManager::IsValidTouch(const Touch& touch) const
{
    return !touch.onControl && IsValidPosition(touch.position.y);
}

bool InputManager::IsValidPosition(float y) const
{
    // The intro sequence accepts any height, even with a menu displayed.
    return TutorialManager::Instance->m_OnIntroSequence
        || (y > GetMinYVal() && y < GetMaxYVal() && !GameData::Instance->m_MenuDisplayed);
}

float InputManager::GetMinYVal() const
{
    const bool panelOut = GameData::Instance->m_MoreButtonsDisplayed && !FiestaManager::Instance->m_OnFiesta;
    return panelOut ? m_MinYValWithMoreButtons : m_MinYVal;
}

float InputManager::GetMaxYVal() const
{
    return AvisosController::Instance->ItsDisplayingAvisos() ? m_MaxWithAlertsYVal : m_MaxYVal;
}

bool InputManager::OnInput() const
{
    return Input::TouchCount() > 0;
}

float InputManager::GetInputYVal() const
{
    const auto touch = Input::FirstTouch();
    // Without a touch the result lies far below the screen, outside any band.
    return touch ? touch->position.y : -1000;
}

void InputManager::CityInput()
{
    const auto touch = Input::FirstTouch();
    if (!touch || !CityTakesTouches())
        return;
    if (touch->phase == TouchPhase::Began)
        SaveIfValidPositionCity(touch->position);
    else if (IsOver(touch->phase))
        CompareValidPositionCity(touch->position);
}

bool InputManager::CityTakesTouches() const
{
    const EventManager& events = *EventManager::Instance;
    // An eclipse or a taco tapper event leaves the city's taps working; other events being
    // processed block them.
    const bool eventInTheWay = events.m_ProcessingEvent && !events.IsOnEclipse() && !events.IsOnTacoTapper();
    return !eventInTheWay && !GameData::Instance->m_MenuDisplayed && !PopUpManager::Instance->IsPopupActive()
        && m_SliderMain->IsEnabled() && !m_PerkCamera->IsActiveAndEnabled()
        && !TempleSignpost::Instance->HoldsTheFinger() && !AvisosController::Instance->WasJustTapped();
}

void InputManager::SaveIfValidPositionCity(Vec2 position)
{
    if (position.y > m_MINCityTouchLimitY && position.y < m_MAXCityTouchLimitY)
        m_InitialPosition = position;
}

void InputManager::CompareValidPositionCity(Vec2 position)
{
    // A release 15 pixels or more from the press is a drag, not a tap: 9 across and 12 up make
    // exactly 15 and are ignored.
    if (Distance(position, m_InitialPosition) >= m_MAXTouchDistance)
        return;

    // Only x is checked here, as the height was checked at the press. With the limits of 60 and
    // 580 and a separator of 20, a tap between 0 and 40 steps left and one between 600 and 640
    // steps right, while the separators do nothing.
    const auto between = [x = position.x](float left, float right) { return x > left && x < right; };
    if (between(m_MINCityTouchLimitX, m_MAXCityTouchLimitX))
        CityBuilder::Instance->TryToCollectCurRestaurant();
    else if (between(m_MIN2CityTouchLimitX, m_MINCityTouchLimitX - m_SeparatorWidth))
        UIMapManager::Instance->GoToAdjacentRest(-1);
    else if (between(m_MAXCityTouchLimitX + m_SeparatorWidth, m_MAX2CityTouchLimitX))
        UIMapManager::Instance->GoToAdjacentRest(1);
}

} // namespace zanto
