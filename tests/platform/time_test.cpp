/*
 * Covers how dates are read and written, how the desktop clock uses its anchor file, how a sleep
 * is noticed and how a locale becomes a language. The anchor tests write the file by hand and then
 * construct a DesktopClock on it. The difference between Now() and DeviceNow() tells whether the
 * anchor was believed. Tests that depend on local time hold a TimeZone for as long as they need
 * it.
 */
#include "platform/desktop_clock.h"
#include "platform/device.h"
#include "platform_test.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

// Sets the time zone of the whole process for one scope and puts the earlier one back at its end.
// Nested zones must therefore end in reverse order, as local variables do.
class TimeZone {
public:
    explicit TimeZone(const char* rule)
    {
        // Copied into a string, because the pointer from getenv may not outlive the setenv below.
        if (const char* before = std::getenv("TZ"))
            m_Before = before;
        setenv("TZ", rule, 1);
        // The C library's local time functions need not notice a changed TZ until tzset() is
        // called.
        tzset();
    }

    ~TimeZone()
    {
        m_Before ? setenv("TZ", m_Before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text, so the
    // destructor then unsets it.
    std::optional<std::string> m_Before;
};

TEST(DateTimeTest, TheHourThatHappensTwiceIsToldApart)
{
    // One hour ahead of UTC, two in summer. On the last Sunday of October, here the 25th, 03:00
    // summer time becomes 02:00 again.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 01:30 happens only once that night and can be read without an offset. One hour later is the
    // first 02:30 and two hours later the second.
    const DateTime summer = *DateTime::Parse("2026-10-25 01:30:00") + 3600;
    const DateTime winter = summer + 3600;
    EXPECT_EQ(summer.ToText(), "2026-10-25 02:30:00+02:00");
    EXPECT_EQ(winter.ToText(), "2026-10-25 02:30:00+01:00");
    EXPECT_EQ(*DateTime::Parse(winter.ToText()) - *DateTime::Parse(summer.ToText()), 3600);
    // 22:00 at -03:30 is 01:30 UTC on the 25th, the same moment as 02:30 at +01:00.
    EXPECT_EQ(DateTime::Parse("2026-10-24 22:00:00-03:30"), winter);
    // Counted from 1: the months up to September have 273 days, and 25 more make 298.
    EXPECT_EQ(winter.Local().dayOfYear, 298);
}

TEST(DateTimeTest, RejectsWhatIsNoDate)
{
    for (const char* text : {"", "yesterday", "2026-03-01", "2026-02-30 10:00:00", "2026-13-01 10:00:00",
                             "2026-03-01 24:00:00", "2026-03-01 10:00:00+1", "2026-03-01 10:00:00 and more"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(PlatformTest, TheDesktopClockTrustsItsAnchorOnlyWithinOneBoot)
{
    const auto anchor = folder / "boot-date";
    // Constructs a new clock on each call, so the anchor is read afresh. Returns how far the
    // game's date is ahead of the device's, which is 0 when the anchor agrees with it or is not
    // believed.
    const auto secondsAhead = [&] {
        const DesktopClock desktop(anchor);
        return desktop.Now() - desktop.DeviceNow();
    };
    EXPECT_NEAR(secondsAhead(), 0, 1);

    // An anchor a day behind is what remains when the date has been set a day forward.
    std::string boot;
    long long milliseconds = 0;
    // The first clock has left an anchor behind: the name of the boot, then a time in
    // milliseconds.
    std::ifstream(anchor) >> boot >> milliseconds;
    const long long bootMilliseconds = milliseconds;
    // 86,400,000 milliseconds are one day. The leading space separates the number from the boot's
    // name put before it.
    const std::string dayBefore = " " + std::to_string(milliseconds - 86'400'000);
    Overwrite(anchor, boot + dayBefore);
    EXPECT_NEAR(secondsAhead(), -86400, 1);

    // The same day-old time under another boot's name must be ignored.
    Overwrite(anchor, "another-boot" + dayBefore);
    EXPECT_NEAR(secondsAhead(), 0, 1);

    // An anchor that reads only in part is damaged, and a fresh one takes its place.
    for (const std::string& damaged : std::vector<std::string>{"12abc", "12 34", "1e3", "0x10", "-", dayBefore + "x"}) {
        Overwrite(anchor, fmt::format("{} {}", boot, damaged));
        // Reading just the 12 out of "12abc" would throw the date off by decades, so a number
        // counts only when the whole of it reads.
        EXPECT_NEAR(secondsAhead(), 0, 1) << damaged;
        std::string fresh;
        std::ifstream(anchor) >> fresh >> milliseconds;
        EXPECT_EQ(fresh, boot);
        EXPECT_NEAR(milliseconds, bootMilliseconds, 1000) << damaged;
    }
}

TEST_F(PlatformTest, AnAnchorFarInTheFutureOrNoFileAtAllStillGivesDatesThatReadBack)
{
    const auto anchor = folder / "boot-date";
    std::string boot;
    // The anchor needs the real name of this boot, or the clock would ignore it and the extreme
    // times would never be used.
    std::ifstream("/proc/sys/kernel/random/boot_id") >> boot;
    // Local time here is 12 or 13 hours ahead of UTC, which carries the last hours of the year
    // 9999 over into the next year.
    const TimeZone zone("NZST-12NZDT,M9.5.0,M4.1.0/3");
    for (const char* milliseconds : {"253402297200000", "253402300798000", "-62135596800000"}) {
        Overwrite(anchor, boot + " " + milliseconds);
        const DateTime now = DesktopClock(anchor).Now();
        EXPECT_TRUE(DateTime::Parse(now.ToText())) << milliseconds << ": " << now.ToText();
    }
    EXPECT_TRUE(DateTime::Parse(DateTime{1e15}.ToText())) << DateTime{1e15}.ToText();
    EXPECT_TRUE(DateTime::Parse(DateTime{-1e15}.ToText())) << DateTime{-1e15}.ToText();

    // Opening a pipe would wait for a writer for ever.
    std::filesystem::remove(anchor);
    ASSERT_EQ(mkfifo(anchor.c_str(), 0600), 0);
    auto started = std::async(std::launch::async, [&] { return DesktopClock(anchor).Now(); });
    if (started.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the clock waits on a pipe";
        // Opening the writing end and closing it at once lets a blocked reader go on to the end of
        // the file, so get() below can return.
        close(open(anchor.c_str(), O_WRONLY | O_NONBLOCK));
    }
    const DateTime now = started.get();
    // With a pipe in place of the anchor, the clock still follows the device.
    EXPECT_NEAR(now - DesktopClock(anchor).DeviceNow(), 0, 1);
}

TEST_F(PlatformTest, AfterASleepTheGameLeavesAtTheTimeOfBefore)
{
    const DateTime before = Clock().Now();
    std::optional<DateTime> leftAt;
    // Notes the time that the game sees during the call. WakeFromSleep() must call this before the
    // sleep is added, so that leaving is dated to the moment before it.
    const auto leave = [&] { leftAt = Clock().Now(); };
    EXPECT_FALSE(platform->WakeFromSleep(leave));

    clock.Sleep(8 * 3600);
    EXPECT_TRUE(platform->WakeFromSleep(leave));
    // An empty leftAt is unequal to any date, so this also fails if leave was never called.
    EXPECT_EQ(leftAt, before);
    EXPECT_EQ(Clock().Now() - before, 8 * 3600);
    // One sleep is reported once; a second report would make the game leave again.
    EXPECT_FALSE(platform->WakeFromSleep(leave));
}

TEST(DeviceTest, ReadsTheLanguageFromALocale)
{
    using enum DeviceLanguage;
    // The language tag has to match as a whole, so kok_IN must not pass for ko. In Chinese a
    // script that is named outweighs the region: zh-Hans-HK is simplified, although zh_hk alone is
    // traditional.
    const std::pair<const char*, DeviceLanguage> cases[] = {
        {"es", Spanish},
        {"pt_BR.UTF-8", Portuguese},
        {"zh_CN", ChineseSimplified},
        {"C.UTF-8", Other},
        {"kok_IN", Other},
        {"zh_TW", ChineseTraditional},
        {"zh-Hans-HK", ChineseSimplified},
        {"", Other},
        // Tags are case-insensitive; the encoding and the modifier say nothing of the script.
        {"zh-tw", ChineseTraditional},
        {"zh_tw", ChineseTraditional},
        {"zh-hant-tw", ChineseTraditional},
        {"zh_TW.UTF-8", ChineseTraditional},
        {"zh_hk.utf8", ChineseTraditional},
        {"ZH-HANT", ChineseTraditional},
        {"zh-hans-tw", ChineseSimplified},
        {"zh_CN.UTF-8@TW", ChineseSimplified},
        {"ES_mx", Spanish},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DeviceInfo(0, locale, nullptr).Language(), language) << locale;
}

} // namespace
} // namespace zanto::platform
