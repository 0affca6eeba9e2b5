#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "harness/lesson_follower.h"
#include "progression/events/event_manager.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/quest_manager.h"
#include "support/game_test.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

#include <set>

namespace zanto {
namespace {

enum class Interruption { None, Restart, Crash, Background, Fidget };
constexpr auto NamesOf(Interruption)
{
    using enum Interruption;
    return std::to_array<MemberName<Interruption>>(
        {{None, "None"}, {Restart, "Restart"}, {Crash, "Crash"}, {Background, "Background"}, {Fidget, "Fidget"}});
}

constexpr std::array LessonKeys{
    "V2_TUTOMainMecs", "V2_FreeTacoTapperTUTOEnd", "V2_TUTOPinata",     "V2_TUTOEdit",       "V2_TUTOIngredients",
    "V2_TUTOChoza",    "V2_TUTOZantaSuerte",       "V2_TUTONotifPopup", "V2_TUTOChefs",      "V2_TUTOZeroEnergy",
    "V2_TUTORelics",   "V2_TUTOPrestige",          "V2_TUTOGodStatue",  "V2_TUTOResetRitual"};

// A new player, from an empty folder through every lesson, by touch. He is handed tacos to save time, and can be
// interrupted once at every part that a lesson rests at. WALK_SHOTS names a folder for his pictures, WALK_SEED
// another game and WALK_HEIGHT another window.
class LessonWalk : public GameTest, public testing::WithParamInterface<Interruption> {
protected:
    int Part(const char* key) { return std::stoi(game.Get(key).value_or("0")); }

    bool TryTap(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            if (game.CanTap(button)) {
                game.Tap(button);
                game.Wait(0.3);
                return true;
            }
        }
        return false;
    }

    // Plays until the goal is reached. Lessons and whatever else comes up go first; `move` is the player's own idea.
    void Pursue(const char* what, const std::function<bool()>& goal, const std::function<void()>& move)
    {
        constexpr int Patience = 2500;
        for (int moves = 0; !HasFailure() && !(goal() && IsQuiet()); ++moves) {
            if (!NoticeNewPart() && !follower.Step() && !Answer()) {
                if (IsQuiet())
                    move();
                game.Wait(0.2);
            }
            if (moves == Patience)
                FAIL() << "Stuck on the way to " << what << "\n"
                       << Parts() << "\n"
                       << Play("buttons\ntexts") << Shoot("stuck");
        }
    }

    void GoTo(Worlds world)
    {
        const char* const buttons[] = {"navigation/taco", "navigation/city", "navigation/hut"};
        if (!IsAt(world) && !TryTap({"close"}))
            TryTap({buttons[Index(world)]});
    }

    void BuyUpTo(int restaurants)
    {
        Pursue(
            "a restaurant", [&] { return CityBuilder::Instance->m_RestaurantCount >= restaurants; },
            [&] {
                const CityBuilder& city = *CityBuilder::Instance;
                if (!GameData::Instance->CanAfford(city.GetRestaurantCost(city.m_RestaurantCount)))
                    GameData::Instance->AddTacos(city.GetRestaurantCost(city.m_RestaurantCount), false);
                else if (!IsAt(Worlds::City))
                    GoTo(Worlds::City);
                else if (!TryTap({"restaurant/buy"}))
                    game.Swipe({260, 250}, {60, 250});
            });
    }

    void RollATaco()
    {
        if (IsAt(Worlds::Tortilla))
            follower.Roll();
        else
            GoTo(Worlds::Tortilla);
    }

    void InCity(std::initializer_list<const char*> buttons)
    {
        if (!TryTap(buttons))
            GoTo(Worlds::City);
    }

    void WorkOnQuests()
    {
        QuestManager& quests = *QuestManager::Instance;
        if (quests.m_CurStatus == QuestStatus::Collect || quests.m_CurQuestType == QuestType::DragTaco) {
            if (quests.m_CurStatus != QuestStatus::Complete)
                return RollATaco();
        }
        GameData::Instance->m_PremiumCoinAmout = 10;
        if (!IsAt(Worlds::Choza))
            GoTo(Worlds::Choza);
        else if (!TryTap({"quest/skip"}))
            for (int taps = 0; taps < 30 && game.CanTap("quest/oven"); ++taps)
                game.Tap("quest/oven");
    }

    harness::LessonFollower follower{game};

private:
    static bool IsAt(Worlds world)
    {
        return UIDisplayController::Instance->m_curWorld == world && UIOverlayManager::Instance->M_isNoneState();
    }

    static bool IsQuiet()
    {
        return !GameData::Instance->m_IsLoading && !TutorialManager::Instance->IsLessonRunning()
            && !PopUpManager::Instance->IsPopupActive()
            && !UIOverlayManager::Instance->m_ObstructionCanvas->IsEnabled();
    }

    // What is no lesson but stands in the way: questions, prizes, piñatas, jars and the barrel.
    bool Answer()
    {
        if (TryTap({"question/right", "event/accept", "ok", "no", "cancel", "suggestion/close", "tapper-offer/close",
                    "links/close", "advert/screen/bottom/collect", "best-scores/close", "profile/achievements/close"}))
            return true;
        const PinataManager& pinatas = *PinataManager::Instance;
        if (TryTap({pinatas.m_SpecialPinataButton->GetNode().Path().c_str()}))
            return true;
        if (game.Shows("at a jar")) {
            game.Wait(Random::Real(0, 0.5f));
            follower.Roll();
            return true;
        }
        if (game.Shows("Drag the barrel"))
            game.Swipe(game.ScreenSize() / 2 + Vec2{0, 56}, game.ScreenSize() / 2 - Vec2{0, 164}, 0.6);
        return false;
    }

    std::string Parts()
    {
        std::string parts;
        for (const char* key : LessonKeys)
            parts += fmt::format("{}={} ", key, Part(key));
        return parts;
    }

    bool NoticeNewPart()
    {
        if (GameData::Instance->m_IsLoading)
            return false;
        std::string fresh;
        for (const char* key : LessonKeys) {
            const std::string part = fmt::format("{}{}", key + 3, Part(key));
            if (m_Seen.insert(part).second && fresh.empty())
                fresh = part;
        }
        if (fresh.empty())
            return false;

        if (GetParam() == Interruption::None && std::getenv("WALK_SHOTS")) {
            game.Wait(TutorialManager::Instance->m_OnTutorial ? 4.2 : 0.6);
            Shoot(fresh);
        } else if (GetParam() == Interruption::Background) {
            game.Background(5);
        } else if (GetParam() == Interruption::Restart) {
            game.Restart(5);
        } else if (GetParam() == Interruption::Crash) {
            game.Crash(5);
        } else if (GetParam() == Interruption::Fidget) {
            Fidget();
        }
        game.Start();
        return true;
    }

    // Taps about at random, sparing only what would end the run or the language.
    void Fidget()
    {
        for (int taps = 0; taps < 12; ++taps) {
            std::vector<harness::ButtonSpot> buttons = game.Buttons();
            std::erase_if(buttons, [](const auto& button) {
                return button.path.find("ritual") != std::string::npos || button.path.starts_with("options");
            });
            if (!buttons.empty())
                game.Tap(buttons[Random::Int(0, static_cast<int>(buttons.size()))].at);
            game.Wait(Random::Real(0, 0.6f));
        }
    }

    std::string Shoot(std::string_view name)
    {
        const char* folder = std::getenv("WALK_SHOTS");
        const std::string file = folder ? fmt::format("{}/{:02}-{}.png", folder, m_Shots++, name) : "";
        if (folder)
            game.Shot(file);
        return file;
    }

    std::set<std::string> m_Seen;
    int m_Shots = 0;
};

TEST_P(LessonWalk, ArrivesAtTheEndOfEveryLesson)
{
    const auto until = [this](const char* key, int part, const std::function<void()>& move) {
        Pursue(
            key, [=, this] { return Part(key) == part; }, move);
    };
    if (const char* seed = std::getenv("WALK_SEED"))
        game.Options().seed = std::stoi(seed);
    if (const char* height = std::getenv("WALK_HEIGHT"))
        game.Options().height = std::stoi(height);
    game.Start();
    until("V2_TUTOMainMecs", 12, [&] { RollATaco(); });
    until("V2_TUTOPinata", 6, [&] {
        if (!TryTap({"pinata-rope/pinata"}))
            RollATaco();
    });
    Pursue(
        "the kitchen", [&] { return Part("V2_TUTOEdit") >= 3; },
        [&] {
            InCity({"restaurant/edit", "map/row/icon-0"});
        });
    BuyUpTo(3);
    until("V2_TUTOChoza", 7, [&] { WorkOnQuests(); });
    until("V2_TUTONotifPopup", 3, [&] {
        if (!TryTap({"restaurant/wake"}))
            InCity({"map/row/icon-0"});
    });
    BuyUpTo(4);
    until("V2_TUTOIngredients", 8, [] {});
    Pursue(
        "an event",
        [] { return GameData::Instance->m_ZantaSuertesTriggered > 0 && !EventManager::Instance->m_ProcessingEvent; },
        [&] { RollATaco(); });
    until("V2_TUTOZeroEnergy", 4, [] { CityBuilder::Instance->At(0).M_CurHappiness(0); });
    BuyUpTo(6);
    until("V2_TUTOResetRitual", 3, [] {});
    BuyUpTo(10);
    until("V2_TUTORelics", 4, [] {});
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(CityBuilder::Instance->At(9).IsThereARelicHere());
    BuyUpTo(20);
    until("V2_TUTOPrestige", 5, [&] {
        if (!TryTap({"kitchen-belt/prestige", "restaurant/edit"}) && !TryTap({"close", "navigation/city"}))
            game.Swipe({60, 250}, {260, 250});
    });
    until("V2_TUTOGodStatue", 2, [&] {
        if (game.CanTap("drawers/drawer/more/stats")) {
            game.Tap("navigation/menu"); // a drawer left open by his fidgeting hides the expedition's button
            game.Wait(0.3);
        } else if (game.CanTap("start-expedition")) {
            GameData::Instance->AddTacos(TacoStatueManager::Instance->GetExpeditionCost(), false);
            game.Tap("start-expedition");
            game.Wait(3);
            game.Restart(86400);
            game.Start();
        } else {
            InCity({"finish-expedition", "expedition/signpost"});
        }
    });

    // Nothing is left locked.
    ASSERT_FALSE(HasFailure());
    for (const Worlds world : {Worlds::Choza, Worlds::City, Worlds::Tortilla})
        Pursue(
            "another world", [&] { return UIDisplayController::Instance->m_curWorld == world; }, [&] { GoTo(world); });
    game.Wait(1);
    for (const char* button : {"top-bar/options", "navigation/store", "navigation/city", "navigation/hut"})
        EXPECT_TRUE(game.CanTap(button)) << button;
}

INSTANTIATE_TEST_SUITE_P(Interrupted, LessonWalk,
                         testing::Values(Interruption::None, Interruption::Restart, Interruption::Crash,
                                         Interruption::Background, Interruption::Fidget),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace zanto
