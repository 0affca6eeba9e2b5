/*
 * Plays the game's lessons one move at a time, by the driver's taps and swipes alone. Step swipes
 * during the intro; after it, the page buttons, a pointing hand and the hut are tried in that
 * order, and the first that acts ends the search. The game's state is read afresh in each call,
 * and a short wait follows each move.
 */
#include "harness/lesson_follower.h"

#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/quests/quest_manager.h"
#include "scene/tutorials/hand_anchor.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::harness {
namespace {

// Seconds that a quick player takes between two moves.
constexpr double Reaction = 0.25;

} // namespace

bool LessonFollower::Step()
{
    m_Game.Start();
    const TutorialManager& lessons = *TutorialManager::Instance;
    if (lessons.IsInIntroSequece()) {
        if (!GameData::Instance->IsInputLocked())
            Roll();
    } else if (!TryTap("lesson/next") && !TryTap("gift/next") && !FollowHand() && !VisitHut()) {
        // A running lesson with no popup and no button counts as busy, so true asks the caller to
        // step again.
        const bool isBusy =
            lessons.IsLessonRunning() && !PopUpManager::Instance->IsPopupActive() && m_Game.Buttons().empty();
        if (!isBusy)
            return false;
    }
    m_Game.Wait(Reaction);
    return true;
}

void LessonFollower::Roll()
{
    const Vec2 middle = m_Game.ScreenSize() / 2;
    m_Game.Swipe(middle + Vec2{0, 90}, middle - Vec2{0, 110});
}

bool LessonFollower::FollowHand()
{
    const Vec2 middle = m_Game.ScreenSize() / 2;
    for (const auto* anchor : Scene::Current().Root().Find("lesson-hands")->GetAll<scene::HandAnchor>()) {
        if (!anchor->IsPointing())
            continue;
        // The anchor counts y upwards from the middle, the driver downwards from the top: (50,
        // 100) on a screen of 480 by 852 becomes (290, 326).
        const Vec2 spot = middle + anchor->Spot() * Vec2{1, -1};
        if (anchor->target)
            m_Game.Tap(spot);
        else
            m_Game.Swipe(spot + Vec2{100, 0}, spot - Vec2{100, 0});
        return true;
    }
    return false;
}

bool LessonFollower::VisitHut()
{
    const QuestManager& quests = *QuestManager::Instance;
    return !quests.m_Initialized && quests.m_AlertImage->IsEnabled() && TryTap("navigation/hut");
}

bool LessonFollower::TryTap(std::string_view button)
{
    const std::optional<Vec2> spot = m_Game.FindButton(button);
    if (spot)
        m_Game.Tap(*spot);
    return spot.has_value();
}

} // namespace zanto::harness
