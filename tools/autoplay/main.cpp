// autoplay: the whole game, played by a scripted player. See docs/balance.md.

#include "autoplay/diary.h"
#include "autoplay/habits.h"
#include "autoplay/player.h"
#include "engine/base/log.h"
#include "harness/script.h"
#include "platform/date_time.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

using namespace zanto;
using namespace zanto::autoplay;

namespace {

// Time away between visits does not count, because Restart runs outside Step, which feeds the
// diary.
constexpr double StuckAfter = 2 * Minute;
// Played on before a game is saved, so that the lessons which its last step brought are over.
constexpr double Settling = 12 * Minute;

// An empty path means that the output was not asked for. Playthrough keeps a reference to this, so
// it must outlive the game.
struct Options {
    harness::DriverOptions game;
    int days = 120;
    std::string until;
    bool noRituals = false;
    std::filesystem::path visits;
    std::filesystem::path save;
    std::filesystem::path shot;
};

// One game, from an empty folder.
class Playthrough {
public:
    explicit Playthrough(const Options& options) : m_Options(options), m_Game(options.game)
    {
        m_Player.doesRituals = !options.noRituals;
    }

    // Throws when the player is stuck, the game logs an error or the milestone asked for is not reached.
    void Play()
    {
        // Without --until the temple is still the goal, but missing it is then no failure.
        const std::string goal = m_Options.until.empty() ? "temple" : m_Options.until;
        for (int visit = 0; visit < m_Options.days * VisitsPerDay && !m_Diary.HasReached(goal); ++visit) {
            // Visit 6 is the third of the second day: div gives 1 and 2, so it starts at 86400 + 2
            // * 16200 = 118800 seconds.
            const auto [day, visitOfDay] = std::div(visit, VisitsPerDay);
            const double start = day * Day + visitOfDay * BetweenVisits;
            // The gap is measured from where the last visit really ended: if the first sitting
            // stops at 1800 seconds, 16200 - 1800 = 14400 are left until the next visit.
            if (visit > 0)
                m_Game.Restart(start - m_Game.Elapsed());
            m_Player.BeginVisit();
            m_Diary.BeginVisit();
            // The goal is tested after each step, so the last visit may be cut short; EndVisit
            // still closes its record.
            while (m_Game.Elapsed() < start + (visit == 0 ? FirstSitting : Visit) && !m_Diary.HasReached(goal))
                Step();
            m_Diary.EndVisit();
        }
        if (!m_Options.until.empty() && !m_Diary.HasReached(goal))
            throw std::runtime_error(fmt::format("{} was not reached in {} days", goal, m_Options.days));
    }

    void Report() const
    {
        m_Diary.WriteSummary();
        if (!m_Options.visits.empty()) {
            std::ofstream file(m_Options.visits);
            m_Diary.WriteVisits(file);
        }
    }

    // Writes the game as a script that playtest can include, as if it had been left at the date that playtest starts
    // at.
    void Save()
    {
        // Otherwise he would play on past the milestone while the game settles.
        m_Player.doesRituals = m_Player.buysRestaurants = false;
        // Both must hold: the time has passed and nothing is under way. Step still throws here
        // when he is stuck.
        const double settled = m_Game.Elapsed() + Settling;
        while (m_Game.Elapsed() < settled || !m_Player.IsAtRest())
            Step();
        m_Game.Restart();

        TurnBackCalendar();
        std::ofstream file(m_Options.save);
        file << fmt::format("# Played by autoplay: seed {}, until {}{}.\n", m_Options.game.seed, m_Options.until,
                            m_Options.noRituals ? ", no rituals" : "")
             << m_Game.Dump();
        // The flush forces buffered text out, so that a failed write is noticed here and not lost
        // in the destructor.
        if (!file.flush())
            throw std::runtime_error(fmt::format("cannot write {}", m_Options.save.string()));
    }

    void DescribeScreen()
    {
        // Days count from 1: 200000 seconds / 86400 is 2.3, cut to 2, hence day 3.
        std::cerr << fmt::format("On day {}, the screen has:\n", static_cast<int>(m_Game.Elapsed() / Day) + 1);
        for (const char* command : {"buttons", "texts"})
            harness::RunCommand(m_Game, command, std::cerr, {});
        if (!m_Options.shot.empty())
            m_Game.Shot(m_Options.shot);
    }

private:
    // The game has run on from its starting date; this makes that date the one on which it was
    // left. After three days of play, the installation is put three days before it.
    void TurnBackCalendar()
    {
        const platform::DateTime now = *platform::DateTime::Parse(m_Options.game.now);
        const platform::LocalTime installed = (now - m_Game.Elapsed()).Local();
        m_Game.Set("V2_CheckoutTime", m_Options.game.now);
        m_Game.Set("V2_ThisDay", now.Local().dayOfYear);
        m_Game.Set("V2_ThisYear", now.Local().year);
        m_Game.Set("V2_InstallDate", fmt::format("{:04}-{:02}-{:02}", installed.year, installed.month, installed.day));
        m_Game.Set("PurchaseTime", static_cast<int>(now.unixSeconds));
    }

    void Step()
    {
        const double before = m_Game.Elapsed();
        m_Player.Step();
        m_Diary.Observe(m_Game.Elapsed() - before);
        if (const std::vector<std::string> errors = m_Game.Errors(); !errors.empty())
            throw std::runtime_error("the game logged: " + errors.front());
        if (m_Diary.SecondsIdle() > StuckAfter)
            throw std::runtime_error("the player is stuck");
    }

    const Options& m_Options;
    // Declared before the player and the diary, which take references to it: members are built in
    // this order.
    harness::Driver m_Game;
    Player m_Player{m_Game};
    Diary m_Diary{m_Game, std::cout};
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Plays Zanto Taco by touch, from an empty folder, and tells when each milestone was reached.",
                 "autoplay");
    app.add_option("--days", options.days, "How long to play at the most")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.game.seed, "The seed of all chance")->capture_default_str();
    // Kept so that --save can require it: without a milestone there is no point at which to save.
    auto* until = app.add_option("--until", options.until, "Stop at this milestone, and fail if it is not reached")
                      ->check(CLI::IsMember(Diary::MilestoneNames()));
    app.add_flag("--no-rituals", options.noRituals, "Never reset");
    app.add_option("--visits", options.visits, "Write each visit's figures to this CSV file");
    app.add_option("--save", options.save, "Write the game at that milestone to this playtest script")->needs(until);
    app.add_option("--shot", options.shot, "On a failure, write a screenshot to this file");
    // Returns from main at once on --help or a bad argument, before a game is set up.
    CLI11_PARSE(app, argc, argv);

    Log::SetLevel(Log::Level::Warn);
    // Built outside the try block so that the handler can still ask the game what is on its
    // screen.
    Playthrough game(options);
    try {
        game.Play();
        game.Report();
        if (!options.save.empty())
            game.Save();
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        game.DescribeScreen();
        return 1;
    }
    return 0;
}
