#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "platform/clock.h"
#include "whole_test.h"

namespace zanto {
namespace {

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

// The first restaurant stays open for ten hours, and its takings show how much time has been counted.
class TimeAwayTest : public WholeTest {
protected:
    static constexpr int OpenFor = 10 * Hour;
    static constexpr int CoinsFound = 7;
    // A tick with the player present, which pays several times as much, may fall into the start.
    static constexpr int Slack = 20;

    void Begin()
    {
        game.Crash();
        LoadSave("unlocked");
        const platform::DateTime now = platform::Clock().Now();
        game.Set("V2_CheckoutTime", now.ToText());
        game.Set("V2_ThisDay", now.Local().dayOfYear);
        game.Set("V2_ThisYear", now.Local().year);
        game.Set("V2_ChiliCoinThisDay", CoinsFound);
        game.Set("V2_LastSavedTick", 0);
        game.Set("V2_R0", fmt::format("1#{}#0#1#2", OpenFor));
        Boot();
        const Restaurant& first = CityBuilder::Instance->At(0);
        m_TakingsPerSecond = first.M_Production() * first.GetCurOfflineProdMultiplier();
    }

    double SecondsPaidFor(std::string_view leave, int away)
    {
        const double before = Takings();
        Play(fmt::format("{} {}", leave, away));
        Boot();
        return (Takings() - before) / m_TakingsPerSecond;
    }

    static double Takings() { return CityBuilder::Instance->At(0).m_TacoStorage; }

private:
    double m_TakingsPerSecond = 0; // while the player is away
};

TEST_F(TimeAwayTest, ASecondANightAndAYearPayForTheHoursOpenHoweverTheGameWasLeft)
{
    for (const char* leave : {"background", "restart", "crash", "sleep"}) {
        for (const int away : {1, 8 * Hour, 365 * Day}) {
            SCOPED_TRACE(fmt::format("{} {}", leave, away));
            Begin();
            const int open = CityBuilder::Instance->At(0).GetRemainingTicks();
            EXPECT_NEAR(SecondsPaidFor(leave, away), std::min(away, open), Slack);
            EXPECT_NEAR(CityBuilder::Instance->At(0).GetRemainingTicks(), std::max(open - away, 0), 2);
            EXPECT_EQ(CityBuilder::Instance->At(0).m_IsAwake, away < open);
            if (away > Day) {
                EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 0) << "the same day of another year";
            }
            EXPECT_TRUE(Plays());
        }
    }
}

TEST_F(TimeAwayTest, AfterTheClockWasSetBackTheRestaurantKeepsItsHoursAndEarnsAgain)
{
    Begin();
    EXPECT_NEAR(SecondsPaidFor("restart", -365 * Day), 0, Slack);
    EXPECT_NEAR(CityBuilder::Instance->At(0).GetRemainingTicks(), OpenFor, 15);
    EXPECT_NEAR(SecondsPaidFor("restart", Hour), Hour, Slack);
    EXPECT_TRUE(Plays());
}

double CityStores()
{
    double stored = 0;
    for (int i = 0; i < CityBuilder::Instance->m_RestaurantCount; ++i)
        stored += CityBuilder::Instance->At(i).m_TacoStorage;
    return stored;
}

// An amount as the pop-up writes it, "16.84k".
double ReadAmount(std::string text)
{
    const double scale = text.ends_with('k') ? 1e3 : text.ends_with('M') ? 1e6 : 1;
    std::erase_if(text, [](char c) { return c == ' ' || std::isalpha(static_cast<unsigned char>(c)); });
    return std::stod(text) * scale;
}

// Leaving with some restaurants open and some asleep with tacos in store from before: the welcome back names what the
// city made meanwhile, which is what its stores gained, the same whichever way the game was left.
TEST_F(WholeTest, TheWelcomeBackShowsWhatTheStoresGainedWhileAway)
{
    for (const char* leave : {"restart", "background"}) {
        SCOPED_TRACE(leave);
        game.Crash();
        Boot("mid");
        game.Wait(3);
        const double before = CityStores();
        Play(fmt::format("{} 450", leave));
        Boot();
        game.Wait(1);
        const double gained = CityStores() - before;
        // The amount is the text under the greeting's.
        const std::vector<std::string> texts = game.Texts();
        const auto greeting = std::ranges::find_if(
            texts, [](const std::string& text) { return text.find("While you were away") != std::string::npos; });
        ASSERT_TRUE(greeting != texts.end() && greeting + 1 != texts.end());
        EXPECT_TRUE(game.Shows("in store until you wake it"));
        // A tick or two of play may fall between the return and the reading.
        EXPECT_NEAR(ReadAmount(*(greeting + 1)), gained, gained * 0.02) << *(greeting + 1);
        Touch({"welcome/ok"});
    }
}

// A return over an open screen brings no welcome back, neither then nor when the screen closes: what the city made
// while away is in its stores either way.
TEST_F(WholeTest, AReturnToTheOpenOptionsBringsNoWelcomeBack)
{
    game.Crash();
    Boot("mid");
    game.Wait(3);
    Play("tap options\nwait 1\nbackground 600");
    Boot();
    game.Wait(2);
    EXPECT_FALSE(game.Shows("While you were away"));
    Play("tap options/close\nwait 2");
    EXPECT_FALSE(game.Shows("While you were away"));
}

struct Night {
    const char* name;
    const char* leftAt;
    int away;
    bool isNewDay;
};

void PrintTo(const Night& night, std::ostream* out)
{
    *out << night.name;
}

class CalendarTest : public TimeAwayTest, public testing::WithParamInterface<Night> {
protected:
    CalendarTest() { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~CalendarTest() override { SetZone(m_Zone ? m_Zone->c_str() : nullptr); }

private:
    static void SetZone(const char* zone)
    {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> m_Zone =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_P(CalendarTest, TheTimeThatReallyPassedIsPaid)
{
    const Night& night = GetParam();
    game.Options().now = night.leftAt;
    Begin();
    // Twice, so that the second absence begins on the far side of the change.
    for (const char* leave : {"restart", "sleep"}) {
        EXPECT_NEAR(SecondsPaidFor(leave, night.away), night.away, Slack) << leave;
        EXPECT_FALSE(GameData::Instance->m_CheetosFound) << leave;
        EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, night.isNewDay ? 0 : CoinsFound) << leave;
    }
}

INSTANTIATE_TEST_SUITE_P(Whole, CalendarTest,
                         testing::Values(Night{"midnight", "2026-06-10 23:50:00", Hour, true},
                                         Night{"new_year", "2026-12-31 23:50:00", Hour, true},
                                         Night{"summer_time_begins", "2026-03-29 01:50:00", Hour / 2, false},
                                         Night{"summer_time_ends", "2026-10-25 01:50:00", 3 * Hour / 4, false},
                                         Night{"the_repeated_hour", "2026-10-25 01:50:00", 3 * Hour / 2, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zanto
