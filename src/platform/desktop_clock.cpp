#include "platform/desktop_clock.h"

#include "platform/files.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

namespace zanto::platform {
namespace {

constexpr std::size_t LongestAnchor = 256;

double Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The boot clock runs on while the machine sleeps; the monotonic one does not.
double SleepSinceBoot()
{
    return Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC);
}

DateTime BootDate(const std::filesystem::path& anchorFile)
{
    std::string thisBoot;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> thisBoot;

    // Only a regular file is read: opening a pipe would wait for a writer. An anchor is taken only when it reads whole:
    // "12abc" is no date of 12 milliseconds after 1970, but a damaged file.
    std::istringstream anchor(ReadFile(anchorFile, LongestAnchor).value_or(""));
    std::string notedBoot;
    std::string notedDate;
    std::string more;
    long long notedMilliseconds = 0;
    if (anchor >> notedBoot >> notedDate && !(anchor >> more) && notedBoot == thisBoot) {
        const char* end = notedDate.data() + notedDate.size();
        const auto [stop, error] = std::from_chars(notedDate.data(), end, notedMilliseconds);
        const DateTime noted{static_cast<double>(notedMilliseconds) / 1000};
        if (error == std::errc() && stop == end && noted.unixSeconds >= 0 && noted < DateTime::Latest())
            return noted;
    }

    const long long milliseconds = std::llround((Read(CLOCK_REALTIME) - Read(CLOCK_BOOTTIME)) * 1000);
    ReplaceFile(anchorFile, fmt::format("{} {}\n", thisBoot, milliseconds), Durability::Relaxed);
    return {static_cast<double>(milliseconds) / 1000};
}

} // namespace

DesktopClock::DesktopClock(const std::filesystem::path& anchorFile)
    : m_BootDate(BootDate(anchorFile)), m_CountedSleep(SleepSinceBoot())
{
}

DateTime DesktopClock::Now() const
{
    return m_BootDate + (Read(CLOCK_MONOTONIC) + m_CountedSleep);
}

DateTime DesktopClock::DeviceNow() const
{
    return {Read(CLOCK_REALTIME) - SecondsHeldBack()};
}

double DesktopClock::SecondsHeldBack() const
{
    return SleepSinceBoot() - m_CountedSleep;
}

void DesktopClock::CatchUp()
{
    m_CountedSleep = SleepSinceBoot();
}

} // namespace zanto::platform
