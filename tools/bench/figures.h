#pragma once

#include "harness/driver.h"

#include <chrono>
#include <optional>

// The speed figures of docs/speed.md. Each prints its own lines.
namespace zanto::bench {

void MeasureBusyScreens();
void MeasureFirstOpenings();
void MeasureStart();
void MeasureMemory();
void MeasureHeadless();
// Starts the real program, so it needs a display and xdotool.
void MeasureMinimised();

// What the figures share
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_Start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start = Clock::now();
};

void Report(std::string_view figure, double value, std::string_view unit, std::string_view bar = {});
// In the language that `Language` numbers, where one was chosen.
void LoadLateGame(harness::Driver& game);
extern std::optional<int> Language;
bool IsReadyToPlay();

} // namespace zanto::bench
