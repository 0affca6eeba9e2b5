#include "platform/message_window.h"

#include <gtest/gtest.h>

#include <string>

namespace zanto::platform {
namespace {

struct WrapCase {
    const char* text;
    int columns;
    const char* lines;
};

TEST(MessageWindowTest, TextIsBrokenIntoLinesThatFitTheWindow)
{
    const WrapCase cases[] = {
        {"the quick brown fox jumps", 10, "the quick\nbrown fox\njumps"},
        {"short", 10, "short"},
        // A path breaks after a slash, and where it has none, where the line is full.
        {"at /home/someone/.local/share", 10, "at /home/\nsomeone/\n.local/\nshare"},
        {"a-rather-long-name", 8, "a-\nrather-\nlong-\nname"},
        {"abcdefghijklm", 5, "abcde\nfghij\nklm"},
        {"one  two\n\nthree", 5, "one\ntwo\n\nthree"},
        // Japanese breaks between any two characters, but a small kana and the marks stay with the one before.
        {"ああっ！セーブ", 6, "あ\nあっ！\nセーブ"},
        {"ですか「セーブ」", 8, "ですか\n「セー\nブ」"},
        // Korean breaks at its spaces.
        {"게임을 저장하지 못했어요", 10, "게임을\n저장하지\n못했어요"},
        {"磁盘已满，12:00之后", 8, "磁盘已\n满，\n12:00之\n后"},
        // A character is never cut in two, and bytes that are not sound UTF-8 pass as they are.
        {"\xff\xfe abc \xe4\xb8", 4, "\xff\xfe\nabc\n\xe4\xb8"},
    };
    for (const auto& [text, columns, lines] : cases)
        EXPECT_EQ(WrapForMessageWindow(text, columns), lines) << text;
}

} // namespace
} // namespace zanto::platform
