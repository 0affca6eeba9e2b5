/*
 * Filters lines by level, formats them and hands them to spdlog, with one shared state that sets
 * up the default logger when first used and remembers distinct errors.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace zanto::Log {
namespace {

constexpr std::size_t MostErrorsKept = 1000;

struct State {
    // The platform layer writes to the default logger too.
    State()
    {
        spdlog::set_default_logger(spdlog::stderr_color_mt("game"));
        spdlog::set_pattern("%^%l%$: %v");
        spdlog::set_level(spdlog::level::warn);
    }

    Level level = Level::Warn;
    std::vector<std::string> errors;
};

State& TheLog()
{
    static State state;
    return state;
}

spdlog::level::level_enum Severity(Level level)
{
    constexpr std::array severities{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return severities[static_cast<std::size_t>(level)];
}

} // namespace

void SetLevel(Level level)
{
    // Touching the state first matters: its constructor sets spdlog to warn and would undo a level
    // set before it.
    TheLog().level = level;
    spdlog::set_level(Severity(level));
}

void Write(Level level, fmt::string_view format, fmt::format_args args)
{
    State& log = TheLog();
    if (level < log.level)
        return;
    const std::string line = fmt::vformat(format, args);
    if (level == Level::Error) {
        // A repeat, or a new error once the list is full, is dropped here and not written either.
        if (log.errors.size() >= MostErrorsKept || std::ranges::count(log.errors, line) > 0)
            return;
        log.errors.push_back(line);
    }
    // Passed as an argument, so braces in the finished line are not read as format fields.
    spdlog::log(Severity(level), "{}", line);
}

const std::vector<std::string>& Errors()
{
    return TheLog().errors;
}

void ForgetErrors()
{
    TheLog().errors.clear();
}

} // namespace zanto::Log
