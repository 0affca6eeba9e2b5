#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

// The game's log, on standard error.
namespace zanto::Log {

enum class Level { Info, Warn, Error };

// Lines below this level are not even formatted. It starts at Warn.
void SetLevel(Level level);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warn, format, fmt::make_format_args(args...));
}

// For what should never happen. Each distinct error is written once and remembered for the tests.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, format, fmt::make_format_args(args...));
}

const std::vector<std::string>& Errors();
void ForgetErrors();

} // namespace zanto::Log
