// playtest: the whole game, driven by a script. See docs/playtest.md.

#include "engine/base/log.h"
#include "harness/script.h"
#include "platform/date_time.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace zanto;

namespace {

// Answers every line, also after a failure, so that another program can play through pipes.
bool Converse(harness::Driver& driver, std::istream& in, const std::filesystem::path& folder)
{
    // One failed command is enough to turn this false for good, but the loop still reads to the
    // end of the input.
    bool allWell = true;
    for (std::string line; std::getline(in, line);) {
        // A line that is no command gets neither "ok" nor "error", so a program on the other end
        // must not wait for a reply to it.
        if (!harness::IsCommand(line))
            continue;
        try {
            harness::RunCommand(driver, line, std::cout, folder);
            // This comes after whatever the command printed, and so marks the end of its reply.
            // Without the flush, a caller waiting on a pipe could hang.
            std::cout << "ok" << '\n' << std::flush;
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << '\n' << std::flush;
            allWell = false;
        }
    }
    return allWell;
}

} // namespace

int main(int argc, char** argv)
{
    // The parser writes straight into these variables, so they must outlive it. An option left out
    // keeps its default.
    harness::DriverOptions options;
    std::filesystem::path script;
    bool verbose = false;
    CLI::App app("Runs Zanto Taco without a window, from a script or standard input.", "playtest");
    app.add_option("--data-dir", options.dataDir, "The save's folder (a temporary one)");
    app.add_option("--cloud-dir", options.cloudDir, "The cloud folder");
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option_function<std::string>(
        "--size",
        [&](const std::string& size) {
            // Five digits at most keep the numbers within an int: "123456x100" stops after 12345,
            // where the x is missing, and counts as unread.
            const bool read = std::sscanf(size.c_str(), "%5dx%5d", &options.width, &options.height) == 2;
            // Both sides may run from 16 to 8192 inclusive.
            if (!read || std::min(options.width, options.height) < 16 || std::max(options.width, options.height) > 8192)
                throw CLI::ValidationError("--size", "must be like 480x852");
        },
        "The window in pixels, WxH (480x852)");
    app.add_option("--now", options.now, "The date at the start")
        ->capture_default_str()
        ->check([](const std::string& now) {
            return platform::DateTime::Parse(now) ? "" : "must be like \"2026-03-01 10:00:00\"";
        });
    app.add_option("--locale", options.locale, "The device's language")->capture_default_str();
    app.add_option("--link", options.launchLink, "The link that the game is opened with");
    app.add_flag("--debug", options.debug, "Switch on the developers' aids");
    app.add_flag("--verbose", verbose, "Write the full log");
    app.add_option("script", script, "The script")->check(CLI::ExistingFile);
    // Returns from main on bad arguments or a call for help, before any game is built.
    CLI11_PARSE(app, argc, argv);

    Log::SetLevel(verbose ? Log::Level::Info : Log::Level::Warn);
    harness::Driver driver(options);
    // Without a script this stream fails to open, which does no harm as standard input is read
    // instead.
    std::ifstream file(script);
    const bool allWell = Converse(driver, script.empty() ? std::cin : file, script.parent_path());
    // The end of the script closes the window.
    driver.Restart();
    return allWell ? 0 : 1;
}
