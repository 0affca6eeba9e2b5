/*
 * Brings the game to a goal without a planned route. Reach works in rounds until the goal holds or
 * time runs out: it tests the goal, lets ClearTheWay deal with one thing in front, and takes a
 * step of the approach only when there was none. Each round looks at the game anew, so a tap that
 * did nothing is simply followed by another try.
 */
#include "harness/way_finder.h"

#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/planets/planet_controller.h"
#include "progression/prestige/prestige_barrel_popup.h"
#include "progression/ritual/reset_anim_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::harness {
namespace {

// Enough for a ritual and the intro after it, and too little to be rescued by the next random event.
constexpr double Patience = 90;
constexpr double BetweenMoves = 0.2;

bool IsOpen(OverlayID overlay)
{
    return UIOverlayManager::Instance->m_CurState == overlay;
}

bool IsIn(Worlds world)
{
    // A world counts as reached only with no overlay open and the extra buttons put away.
    return IsOpen(OverlayID::None) && !GameData::Instance->m_MoreButtonsDisplayed
        && UIDisplayController::Instance->m_curWorld == world;
}

} // namespace

bool WayFinder::RollATaco()
{
    bool hasRolled = false;
    return Reach([&] { return hasRolled; },
                 [&] {
                     if (!IsIn(Worlds::Tortilla))
                         return HeadFor("navigation/taco");
                     const double before = GameData::Instance->m_UserDrags;
                     m_Lessons.Roll();
                     // While a tapper runs, the tortilla takes taps instead.
                     if (GameData::Instance->AlteredInput)
                         m_Game.Tap(m_Game.ScreenSize() / 2);
                     m_Game.Wait(BetweenMoves);
                     // A swipe counts only when the game's own tally of drags went up, so one that
                     // the game did not take is tried again. Reach sees the result in its next
                     // round.
                     hasRolled = GameData::Instance->m_UserDrags > before;
                 });
}

bool WayFinder::VisitCity()
{
    return Reach([] { return IsIn(Worlds::City); }, [this] { HeadFor("navigation/city"); });
}

bool WayFinder::OpenStore()
{
    return Reach([] { return IsOpen(OverlayID::Store); }, [this] { HeadFor("navigation/store"); });
}

bool WayFinder::OpenOptions()
{
    return Reach([] { return IsOpen(OverlayID::Options); }, [this] { HeadFor("top-bar/options"); });
}

bool WayFinder::Reach(const std::function<bool()>& isThere, const std::function<void()>& approach)
{
    m_Game.Start();
    // The wait after each round moves the virtual clock even when the round did nothing, so the
    // loop is sure to end.
    for (const double end = m_Game.Elapsed() + Patience; m_Game.Elapsed() < end; m_Game.Wait(BetweenMoves)) {
        if (!GameData::Instance->m_IsLoading && isThere())
            return true;
        if (!ClearTheWay())
            approach();
    }
    return false;
}

void WayFinder::HeadFor(std::string_view button)
{
    if (IsOpen(OverlayID::None) && !GameData::Instance->m_MoreButtonsDisplayed) {
        // A fiesta, and the first lessons, hold him on the taco screen until he has rolled enough.
        if (!TapFirstOf({button, "close"}) || IsIn(Worlds::Tortilla))
            m_Lessons.Roll();
    } else {
        // Only clears the view; the button itself is left for a later round.
        TapFirstOf({"close", "navigation/menu"});
    }
}

bool WayFinder::ClearTheWay()
{
    m_Game.Start();
    if (TapFirstOf(
            {"advert/screen/bottom/collect", "best-scores/close", "badges/close", "leave-space/continue", "top/leave"}))
        return true;
    // True even when nothing could be tapped, which keeps Reach from approaching while the game
    // loads.
    if (GameData::Instance->m_IsLoading) {
        AnswerPopup();
        return true;
    }
    if (ResetAnimManager::Instance->OnResetZone()) {
        LeaveRitual();
        return true;
    }
    // Comes before the popups so that a lesson's own buttons are pressed first. Outside the intro,
    // Step answers false when it finds no move and a popup is up, and that popup is answered next.
    if (m_Lessons.Step())
        return true;
    if (PopUpManager::Instance->IsPopupActive()) {
        AnswerPopup();
        return true;
    }
    EventManager& events = *EventManager::Instance;
    if (events.m_ProcessingEvent && events.IsJarronesBeingDisplayed()) {
        m_Lessons.Roll();
        return true;
    }
    const PinataManager& pinatas = *PinataManager::Instance;
    return pinatas.m_SpecialPinataPhysics->IsHanging() && TapFirstOf({"super-pinata"});
}

void WayFinder::AnswerPopup()
{
    // The order is a preference: a popup that offers both "no" and "ok" is declined.
    if (TapFirstOf({"question/right", "event/accept", "cancel", "later", "no", "ok", "back", "close"}))
        return;
    const Slider& barrel = *Scene::Current().Find<PrestigeBarrelPopup>()->m_BarrelSlider;
    if (const auto handle = m_Game.Locate(*barrel.handle)) {
        // Upwards, as y grows downwards, and by more than the slider's height: one 300 high gets a
        // swipe of 320, enough from any starting place of the handle.
        m_Game.Swipe(*handle, *handle - Vec2{0, barrel.GetNode().Size().y + 20});
        m_Game.Wait(1);
    } else if (const std::vector<ButtonSpot> buttons = m_Game.Buttons(); !buttons.empty()) {
        m_Game.Tap(buttons.back().at);
    }
}

void WayFinder::LeaveRitual()
{
    // With no known button to press, a touch in the middle is tried.
    if (!TapFirstOf({"lesson/next", "ok", "close"}))
        m_Game.Tap(m_Game.ScreenSize() / 2);
}

bool WayFinder::TapFirstOf(std::initializer_list<std::string_view> names)
{
    const std::vector<ButtonSpot> buttons = m_Game.Buttons();
    for (const std::string_view name : names) {
        const std::string ending = fmt::format("/{}", name);
        // The slash makes whole names match: "no" finds "popup/no" but not "popup/piano". An
        // earlier name wins over a later one, and of several buttons with the same name the last
        // listed is taken.
        const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const ButtonSpot& button) {
            return button.path == name || button.path.ends_with(ending);
        });
        if (found != buttons.rend()) {
            m_Game.Tap(found->at);
            return true;
        }
    }
    return false;
}

} // namespace zanto::harness
