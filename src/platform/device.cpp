#include "platform/device.h"

#include <SDL_clipboard.h>
#include <SDL_cpuinfo.h>
#include <SDL_error.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <utility>

namespace zanto::platform {
namespace {

constexpr std::pair<std::string_view, DeviceLanguage> LanguageCodes[] = {
    {"de", DeviceLanguage::German}, {"en", DeviceLanguage::English},    {"es", DeviceLanguage::Spanish},
    {"fr", DeviceLanguage::French}, {"it", DeviceLanguage::Italian},    {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean}, {"pt", DeviceLanguage::Portuguese}, {"zh", DeviceLanguage::ChineseSimplified},
};

bool WritesTraditionalChinese(std::string_view locale)
{
    const auto has = [locale](std::string_view tag) { return locale.find(tag) != std::string_view::npos; };
    return !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
}

DeviceLanguage LanguageOf(std::string_view locale)
{
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    if (code == "zh" && WritesTraditionalChinese(locale))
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
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view preferences = value;
            return preferences.substr(0, preferences.find(':'));
        }
    }
    return "en";
}

} // namespace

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
