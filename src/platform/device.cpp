/*
 * Works out the device's language from a locale name and tidies the environment variables that the
 * name is read from. LanguageOf splits the name into subtags and looks the first one up in a
 * table; the later ones matter only for Chinese. OfThisMachine feeds it the desktop's setting and
 * adds SDL's memory size and clipboard. DropUnreadableLocale changes the environment that
 * DesktopLocale reads, so it only has an effect on the language when it runs before OfThisMachine.
 */
#include "platform/device.h"

#include <SDL_clipboard.h>
#include <SDL_cpuinfo.h>
#include <SDL_error.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ranges>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zanto::platform {
namespace {

constexpr std::pair<std::string_view, DeviceLanguage> LanguageCodes[] = {
    {"de", DeviceLanguage::German}, {"en", DeviceLanguage::English},    {"es", DeviceLanguage::Spanish},
    {"fr", DeviceLanguage::French}, {"it", DeviceLanguage::Italian},    {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean}, {"pt", DeviceLanguage::Portuguese}, {"zh", DeviceLanguage::ChineseSimplified},
};

// A locale's subtags, in small letters: "zh_Hant-TW.UTF-8@mod" gives zh, hant, tw. Tags are case-insensitive, and
// neither the encoding nor the modifier says anything of the language.
std::vector<std::string> Subtags(std::string_view locale)
{
    // Begins with one empty subtag, so that the result is never empty and LanguageOf can call
    // front() whatever the locale is.
    std::vector<std::string> subtags(1);
    for (const char c : locale.substr(0, locale.find_first_of(".@:"))) {
        if (c == '-' || c == '_')
            subtags.emplace_back();
        else
            subtags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return subtags;
}

// Chinese in the traditional script: said so, or the region of Taiwan, Hong Kong or Macao without a script that says
// otherwise.
bool WritesTraditionalChinese(const std::vector<std::string>& subtags)
{
    const auto has = [&subtags](std::string_view tag) { return std::ranges::find(subtags, tag) != subtags.end(); };
    // The script outweighs the region: "zh-Hans-HK" is simplified, while "zh_HK", which names no
    // script, is traditional.
    return has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
}

DeviceLanguage LanguageOf(std::string_view locale)
{
    const std::vector<std::string> subtags = Subtags(locale);
    const std::string_view code = subtags.front();
    // Has to come before the table, where zh stands for simplified Chinese. "pt_BR.UTF-8" passes
    // by here and is found there as pt; "C" becomes c, which no entry matches, and ends as Other.
    if (code == "zh" && WritesTraditionalChinese(subtags))
        return DeviceLanguage::ChineseTraditional;
    for (const auto& [known, language] : LanguageCodes) {
        if (code == known)
            return language;
    }
    return DeviceLanguage::Other;
}

// The variables are tried in the order in which translated programs try them.
std::string_view DesktopLocale()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set to nothing counts as unset, and the next one is tried. Of a list
        // such as "fr:de" only the first entry, fr, is used.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view preferences = value;
            return preferences.substr(0, preferences.find(':'));
        }
    }
    return "en";
}

// Strictly: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text)
{
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        // Length 0 marks a byte that cannot begin a character: 80 to BF only continue one, C0 and
        // C1 could only begin overlong forms, and F5 and above would lie beyond the last code
        // point.
        const std::size_t length = lead < 0x80 ? 1
            : lead < 0xc2                      ? 0
            : lead < 0xe0                      ? 2
            : lead < 0xf0                      ? 3
            : lead < 0xf5                      ? 4
                                               : 0;
        // Tested before the following bytes are read, so that a character cut off at the end of
        // the text, such as E2 82 without its third byte, is refused instead of being read past
        // the end.
        if (length == 0 || i + length > text.size())
            return false;
        // The second byte's range depends on the first; the others are all 80 to BF.
        const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        // After ED, a second byte above 9F would make a surrogate; after F4, one above 8F would go
        // beyond U+10FFFF.
        const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        for (std::size_t next = i + 1; next < i + length; ++next) {
            const unsigned char least = next == i + 1 ? low : 0x80;
            const unsigned char most = next == i + 1 ? high : 0xbf;
            if (byte(next) < least || byte(next) > most)
                return false;
        }
        i += length;
    }
    return true;
}

bool IsLocaleVariable(std::string_view name)
{
    return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_");
}

} // namespace

void DropUnreadableLocale()
{
    // The names are collected as copies first and changed in a second loop, since setenv and
    // unsetenv may alter the very array that the first loop walks.
    std::vector<std::string> unreadable;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view setting = *entry;
        const std::string_view name = setting.substr(0, setting.find('='));
        if (IsLocaleVariable(name) && !IsUtf8(setting))
            unreadable.emplace_back(name);
    }
    for (const std::string& name : unreadable) {
        std::string kept;
        // This variable holds a list, so its good entries are kept in their order: fr, an
        // unreadable entry and de become "fr:de". The others hold a single locale and are removed
        // whole.
        if (name == "LANGUAGE") {
            for (const auto part : std::views::split(std::string_view(std::getenv("LANGUAGE")), ':')) {
                const std::string_view language(part.begin(), part.end());
                if (!language.empty() && IsUtf8(language))
                    kept += (kept.empty() ? "" : ":") + std::string(language);
            }
        }
        if (kept.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), kept.c_str(), 1);
    }
}

// The language is settled here once; a later change to the environment does not reach an existing
// object.
DeviceInfo::DeviceInfo(int memoryMegabytes, std::string_view locale, Clipboard clipboard)
    : m_MemoryMegabytes(memoryMegabytes), m_Language(LanguageOf(locale)), m_Clipboard(std::move(clipboard))
{
}

DeviceInfo DeviceInfo::OfThisMachine()
{
    return {SDL_GetSystemRAM(), DesktopLocale(), [](const std::string& text) {
                if (SDL_SetClipboardText(text.c_str()) != 0)
                    spdlog::warn("Cannot use the clipboard: {}", SDL_GetError());
            }};
}

} // namespace zanto::platform
