/*
 * Turns a goal, such as a certain restaurant's kitchen, into the next touch towards it. No
 * progress is kept here: a call reads the game's present overlay, world and restaurant, makes the
 * move that is missing and returns, and the caller repeats it on later steps until the goal holds.
 * The longer routes build on the shorter ones: ReachKitchen goes through ReachRestaurant, and that
 * through ReachWorld.
 */
#include "autoplay/fingers.h"

#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::autoplay {
namespace {

constexpr double BetweenTaps = 0.15;
constexpr double SecondsPerRoll = 0.5;
constexpr double GlideSeconds = 0.5;
constexpr float LongestDrag = 200;
// The minimap shows at least this many restaurants on either side of the centred one.
constexpr int MapReach = 3;

// Best first: where a pop-up offers a choice, the one that spends nothing.
constexpr std::array Dismissals{"question/right", "event/accept", "/cancel", "/later", "/no", "/ok", "/close"};

bool IsOpen(OverlayID overlay)
{
    return UIOverlayManager::Instance->m_CurState == overlay;
}

} // namespace

bool Fingers::Tap(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        if (const auto spot = m_Game.FindButton(name)) {
            TapAt(*spot);
            return true;
        }
    }
    return false;
}

bool Fingers::Tap(const Node& button)
{
    return Tap({button.Path()});
}

void Fingers::TapAt(Vec2 spot)
{
    m_Game.Tap(spot);
    m_Game.Wait(BetweenTaps);
}

// When a touch cannot reach the button, this call spends itself on a scroll, so the caller has to
// ask again on a later step.
void Fingers::TapInList(const Node& button)
{
    if (Tap(button))
        return;
    const Node* list = &button;
    while (list && !dynamic_cast<const ScrollView*>(list->roles.control))
        list = list->Parent();
    const std::optional<Vec2> middle = list ? m_Game.Locate(*list) : std::nullopt;
    if (!middle)
        return;
    // A row 500 units above the list's centre is clamped to a drag of 200, which starts 100 before
    // the middle and ends 100 past it.
    const float above = button.WorldRect().Centre().y - list->WorldRect().Centre().y;
    const Vec2 by{0, std::clamp(above, -LongestDrag, LongestDrag)};
    Drag(*middle - by / 2, by);
}

void Fingers::Drag(Vec2 from, Vec2 by)
{
    constexpr int Steps = 10;
    m_Game.Press(from);
    for (int step = 1; step <= Steps; ++step)
        m_Game.MoveTo(from + by * (static_cast<float>(step) / Steps));
    m_Game.Wait(0.25);
    m_Game.Release();
    m_Game.Wait(BetweenTaps);
}

void Fingers::Roll()
{
    const double start = m_Game.Elapsed();
    const Vec2 middle = m_Game.ScreenSize() / 2;
    m_Game.Swipe(middle + Vec2{0, 90}, middle - Vec2{0, 110});
    // The swipe's own time counts towards the half second: after one of 0.2 seconds, 0.3 are left
    // to wait.
    m_Game.Wait(start + SecondsPerRoll - m_Game.Elapsed());
}

bool Fingers::Dismiss()
{
    const std::vector<harness::ButtonSpot> buttons = m_Game.Buttons();
    // The names are the outer loop so that their order decides, not that of the buttons: "/no"
    // wins over "/close" wherever both are present.
    for (const char* name : Dismissals) {
        for (const harness::ButtonSpot& button : buttons) {
            if (button.path.ends_with(name)) {
                TapAt(button.at);
                return true;
            }
        }
    }
    return false;
}

bool Fingers::ReachWorld(Worlds world)
{
    // Picked by Index(world), so the order must follow that of the Worlds enumeration.
    constexpr std::array Buttons{"navigation/taco", "navigation/city", "navigation/hut"};
    if (!IsOpen(OverlayID::None))
        Tap({"close"});
    else if (UIDisplayController::Instance->m_curWorld != world)
        Tap({Buttons[Index(world)]});
    else if (GameData::Instance->m_MoreButtonsDisplayed)
        Tap({"navigation/menu"});
    else
        return true;
    return false;
}

bool Fingers::ReachRestaurant(int restaurant)
{
    if (!ReachWorld(Worlds::City))
        return false;
    const int centred = CityBuilder::CentredIndex();
    if (centred != restaurant)
        StepAlongStreet(centred, restaurant);
    // Judged by the position before the step, so a step that arrives still answers false and the
    // next call confirms it.
    return centred == restaurant;
}

void Fingers::StepAlongStreet(int from, int to)
{
    // From 2 to 9 the steps go to 5, 8 and 9, since an icon further off may not be on the map.
    const int next = std::clamp(to, from - MapReach, from + MapReach);
    if (!Tap({fmt::format("map/row/icon-{}", next)})) {
        const Vec2 middle = m_Game.ScreenSize() / 2;
        const Vec2 flick{to > from ? 80.0f : -80.0f, 0};
        m_Game.Swipe(middle + flick, middle - flick);
    }
    m_Game.Wait(GlideSeconds);
}

bool Fingers::ReachKitchen(int restaurant)
{
    if (IsOpen(OverlayID::RestaurantEdit) && UIRestaurantEditManager::Instance->m_RestaurantSelected == restaurant)
        return true;
    if (ReachRestaurant(restaurant))
        Tap({fmt::format("panel-{}/restaurant/edit", restaurant)});
    return false;
}

bool Fingers::ReachCarnes()
{
    if (IsOpen(OverlayID::Carne))
        return true;
    if (ReachWorld(Worlds::Tortilla))
        Tap({"carnes"});
    return false;
}

void Fingers::OpenFromMenu(std::string_view tile)
{
    // This closes the wanted page too, so a caller with work to do there tests for it first.
    if (!IsOpen(OverlayID::None))
        Tap({"close"});
    else if (GameData::Instance->m_MoreButtonsDisplayed)
        Tap({fmt::format("more/{}", tile)});
    else
        Tap({"navigation/menu"});
}

} // namespace zanto::autoplay
