/*
 * Checks the text in which amounts, durations and statistics are shown, and the text in which
 * numbers are stored. Most tests walk a table of inputs and the exact result expected of each, so
 * a change of format shows up as a failing row. The tests use no fixture and start no game, so
 * what they call has to work without one. Reading is tested on damaged text as well as on what the
 * writers produce.
 */
#include "core/base/enum_methods.h"
#include "core/base/stored_text.h"
#include "core/base/taco_base.h"
#include "core/stats/stats_manager.h"
#include "core/time/time_span.h"

#include <gtest/gtest.h>

#include <climits>

namespace zanto {
namespace {

TEST(Formatters, AmountsKeepFourDigitsCutNotRounded)
{
    // Small amounts are rounded to whole numbers, with 2.5 going up to 3. From 9999 on, digits
    // past the fourth are dropped, so 123456 gives 123.4k and not 123.5k.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {2.5, "3"},
        {9998.6, "9999"},
        {9999, "9.999k"},
        {9999.6, "10.00k"},
        {123456, "123.4k"},
        {1239999, "1.239M"},
        {5e12, "5.000T"},
        {TacoBase::MAXTACOS, "9.999G"},
        {1e53, "100.0G"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(TacoBase::To4DFormat(amount), text) << amount;

    // The same number as a float gives 9.999k where the double gives 10.00k, so changing an
    // argument's type changes the text.
    EXPECT_EQ(TacoBase::To4DFormat(9999.6f), "9.999k");
    EXPECT_EQ(TacoBase::To4DFormat(8.125e9f), "8.125B") << "a float beyond int's range";
}

TEST(Formatters, Durations)
{
    const std::pair<int, const char*> cases[] = {
        {59, "00m59s"}, {3599, "59m59s"}, {3600, "01h00m"}, {360000, "100h00m"}};
    for (const auto& [ticks, text] : cases)
        EXPECT_EQ(TacoBase::ToTimeFormat(ticks), text);

    const std::pair<int, const char*> clocks[] = {{3930, "1:5:30"}, {90000, "24:0:0"}, {-5, "0:0:0"}};
    for (const auto& [ticks, text] : clocks) {
        TacoBase::TimeInternal clock;
        clock.SetValuesFromTicks(ticks);
        EXPECT_EQ(clock.ToString(), text);
    }
}

TEST(Formatters, AnalyticsBuckets)
{
    // An interval includes its upper end: 10.7 is cut to 10 and stays in "5 - 10", while 11 opens
    // the next. Below the group start the floor itself is the text, hence -1 for -0.5.
    const std::tuple<double, int, const char*> cases[] = {
        {-0.5, 5, "-1"},      {4.9, 5, "4"},   {5, 5, "5 - 10"},  {10.7, 5, "5 - 10"}, {11, 5, "10 - 15"},
        {30.2, 5, "25 - 30"}, {31, 5, "> 30"}, {1e30, 5, "> 30"}, {10, 10, "10 - 15"}, {16, 10, "15 - 20"},
    };
    for (const auto& [value, groupStart, text] : cases)
        EXPECT_EQ(TacoBase::ToAnalyticInterval(value, groupStart), text) << value;
}

TEST(Formatters, RichTextNeedsNoScene)
{
    // Half of 255 is 127.5, which is cut to 127, or 7F.
    EXPECT_EQ(TacoBase::GetHexCode({1, 0.5f, 0, 1}), "FF7F00FF");
    EXPECT_EQ(TacoBase::GetBracesFormat(InlineGraphID::CHILICOIN, "3"),
              "<color=#9BE67FFF>(<color=white><sprite=11></color>3)</color>");

    const std::string icon = TacoBase::GetInlineStr(InlineGraphID::TACO);
    EXPECT_EQ((Stat{.m_PrintType = PrintType::Limited, .m_Value = 3, .m_MaxValue = 10}.GetText()), icon + "3/10");
    EXPECT_EQ((Stat{.m_PrintType = PrintType::Percentage, .m_Value = 0.25}.GetText()), icon + "25%");
}

TEST(Enumerations, SavedValuesHaveNotMoved)
{
    EXPECT_EQ(EnumMethods::GetEnumLenght<AchievementType>(), 63);
    EXPECT_EQ(EnumMethods::GetEnumLenght<GiftType>(), 12);
    EXPECT_EQ(Index(InlineGraphID::MAX), 44);
    EXPECT_EQ(Index(SFXID::None), 43);
}

TEST(StoredText, DamagedNumbersAreNoNumbers)
{
    for (const char* text : {"", " ", "abc", "12x", "1,5", "nan", "inf", "-Infinity", "1e999", "+-1"})
        EXPECT_FALSE(TryParseDouble(text)) << text;
    EXPECT_FALSE(TryParseInt("2147483648"));
    EXPECT_FALSE(TryParseFloat("1e39"));
    EXPECT_EQ(TryParseDouble(" 1.5E+20 "), 1.5e20);
    // A field that is empty or no number becomes 0 and keeps its place, and missing fields are
    // filled with 0 up to the count of five.
    EXPECT_EQ(ParseInts("3#x##-4", '#', 5), (std::vector{3, 0, 0, -4, 0}));
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(StoredText, AmountsReadBackAsWritten)
{
    EXPECT_EQ(ToStoredText(0.0), "0");
    EXPECT_EQ(ToStoredText(1.5e20), "1.5E+20");
    for (const double amount : {12.5, 123456789012345.0, TacoBase::MAXTACOS})
        EXPECT_EQ(ParseDouble(ToStoredText(amount)), amount);
    EXPECT_EQ(ParseFloat(ToStoredText(0.1f + 0.7f)), 0.1f + 0.7f);
}

TEST(StoredText, PlayedTime)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {86399, "23:59:59"}, {4 * 86400 + 3723, "4.01:02:03"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ToStoredTimeSpan(TimeSpan(seconds)), text);
        EXPECT_EQ(ParseTimeSpan(text).count(), seconds);
    }
    for (const char* text : {"", "soon", "1:2", "25:00:00", "-01:00:00", "1.2.3:00:00"})
        EXPECT_EQ(ParseTimeSpan(text).count(), 0) << text;
}

} // namespace
} // namespace zanto
