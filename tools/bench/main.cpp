// bench: how fast and how large the game is, on the late save at 480 by 852. See docs/speed.md.

#include "bench/figures.h"
#include "core/lifecycle/loading_manager.h"
#include "core/state/game_data.h"
#include "core/text/languages.h"
#include "core/text/text_files.h"
#include "engine/engine.h"
#include "harness/script.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace zanto::bench {

// The flush is needed because the figures run in children that leave by _exit, which does not
// write out what a stream still holds.
void Report(std::string_view figure, double value, std::string_view unit, std::string_view bar)
{
    std::cout << fmt::format("{:<52}{:>9.2f} {:<6}{}", figure, value, unit, bar) << '\n' << std::flush;
}

// Set in main before the first fork, so each child inherits it.
std::optional<int> Language;

void LoadLateGame(harness::Driver& game)
{
    harness::RunCommand(game, "include saves/late.play", std::cout, ZANTO_TESTS_DIR);
    // Comes after the save's own commands, so that it overrides the language they set.
    if (Language)
        game.Set("V2_Language", *Language);
}

bool IsReadyToPlay()
{
    // WaitUntil asks this before the first frame has run; the frame count is tested first, so the
    // instances are not touched until then.
    return Time::Frame() > 0 && !GameData::Instance->m_IsLoading
        && !LoadingManager::Instance->m_LoadingCanvas->IsEnabled();
}

} // namespace zanto::bench

using namespace zanto;

namespace {

// In a process of its own, so that no figure profits from what an earlier one loaded.
bool MeasureAfresh(void (*measure)())
{
    const pid_t child = fork();
    if (child == 0) {
        // Nothing may escape: an exception that left this block would carry the child back into
        // main's loop. The driver inside `measure` is gone before _exit, and its temporary folder
        // with it.
        try {
            measure();
        } catch (const std::exception& error) {
            std::cerr << "bench: " << error.what() << '\n';
            _exit(1);
        }
        _exit(0);
    }
    // Starts as a failure, so that a failed fork, which leaves nothing to wait for, counts as one
    // too.
    int status = 1;
    waitpid(child, &status, 0);
    return status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A map is walked in the order of its names, so "busy" runs first and "start" last, however
    // they were asked for.
    const std::map<std::string, void (*)()> figures{
        {"busy", bench::MeasureBusyScreens},  {"opening", bench::MeasureFirstOpenings},
        {"start", bench::MeasureStart},       {"memory", bench::MeasureMemory},
        {"headless", bench::MeasureHeadless}, {"minimised", bench::MeasureMinimised}};
    std::vector<std::string> chosen;
    CLI::App app("Measures Zanto Taco's speed and memory.", "bench");
    app.add_option("figures", chosen, "Which (all)")->check(CLI::IsMember(figures));
    std::string language;
    app.add_option("--language", language, "The folder of the texts to play in (the save's)")
        ->check(CLI::IsMember(std::vector<std::string>(TextFolders.begin(), TextFolders.end())));
    CLI11_PARSE(app, argc, argv);
    // Counting down leaves the lowest number where several languages share one folder of texts.
    for (int chosenLanguage = Index(GameLanguages::MAX) - 1; chosenLanguage >= 0; --chosenLanguage) {
        if (TextFolders[Index(ToTextColumn(static_cast<GameLanguages>(chosenLanguage)))] == language)
            bench::Language = chosenLanguage;
    }

    Log::SetLevel(Log::Level::Error);
    bool allWell = true;
    for (const auto& [name, measure] : figures) {
        // The &= does not cut short, so the remaining figures still run after one has failed. Only
        // a child that failed makes the exit code 1; a missed bar is merely printed.
        if (chosen.empty() || std::ranges::count(chosen, name) > 0)
            allWell &= MeasureAfresh(measure);
    }
    return allWell ? 0 : 1;
}
