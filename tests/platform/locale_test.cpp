/*
 * Sets locale variables, drops the unreadable ones and checks which language the device then
 * reports. The environment belongs to the whole process, so each case first clears the five
 * variables, and the test clears them again at its end.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace zanto::platform {
namespace {

constexpr const char* Variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE"};

struct Setting {
    const char* name;
    const char* value;
};

struct LocaleCase {
    std::vector<Setting> settings;
    DeviceLanguage language;
};

// A library that reads the locale stops the start on a setting that is not UTF-8, so such a setting goes and the rest
// decide the language, as if it had never been made.
TEST(LocaleTest, SettingsThatAreNotUtf8AreDroppedAndTheOthersChooseTheLanguage)
{
    // The spoiled values break UTF-8 in different ways, such as a byte it never uses, an overlong
    // form, a surrogate or a sequence cut short. In the second case the sound part of the LANGUAGE
    // list still counts, so German wins over the French of LANG.
    const LocaleCase cases[] = {
        {{{"LANG", "fr_FR.\xff"}}, DeviceLanguage::English},
        {{{"LANGUAGE", "\xff:de:it"}, {"LANG", "fr_FR.UTF-8"}}, DeviceLanguage::German},
        {{{"LANGUAGE", "\xfe"}, {"LC_MESSAGES", "ja_JP.\xc0\x80"}, {"LANG", "es_MX.UTF-8"}}, DeviceLanguage::Spanish},
        {{{"LC_ALL", "ko_KR.\xed\xa0\x80"}, {"LANG", "it_IT.UTF-8"}}, DeviceLanguage::Italian},
        {{{"LC_CTYPE", "\xf4\x90\x80\x80"}, {"LANG", "pt_BR.UTF-8"}}, DeviceLanguage::Portuguese},
        {{{"LANGUAGE", "zh_TW:en"}, {"LANG", "ko_KR.\xe2\x82"}}, DeviceLanguage::ChineseTraditional},
        {{{"LC_MESSAGES", "Français"}, {"LANG", "de_DE.UTF-8"}}, DeviceLanguage::Other},
    };
    for (const LocaleCase& test : cases) {
        for (const char* variable : Variables)
            unsetenv(variable);
        for (const Setting& setting : test.settings)
            setenv(setting.name, setting.value, 1);

        DropUnreadableLocale();
        EXPECT_EQ(DeviceInfo::OfThisMachine().Language(), test.language) << test.settings.front().value;
        // Afterwards a variable is either unset or holds exactly what the case gave it. LANGUAGE
        // is exempt, since it is a list.
        for (const char* variable : Variables) {
            const char* value = std::getenv(variable);
            const bool kept = std::ranges::any_of(test.settings, [&](const Setting& setting) {
                return std::string_view(setting.name) == variable && value && std::string_view(setting.value) == value;
            });
            EXPECT_TRUE(!value || kept || std::string_view(variable) == "LANGUAGE") << variable;
        }
    }
    // The last case is still in force here: its value is sound UTF-8 that names no known language,
    // so it is kept and outranks LANG.
    EXPECT_STREQ(std::getenv("LC_MESSAGES"), "Français");
    for (const char* variable : Variables)
        unsetenv(variable);
}

} // namespace
} // namespace zanto::platform
