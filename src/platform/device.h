#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zanto::platform {

enum class DeviceLanguage {
    Other,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
};

// What the game may know about the machine, and its clipboard.
class DeviceInfo {
public:
    using Clipboard = std::function<void(const std::string&)>;

    // `locale` is written as "es", "pt_BR.UTF-8" or "zh-Hant".
    DeviceInfo(int memoryMegabytes, std::string_view locale, Clipboard clipboard);
    static DeviceInfo OfThisMachine();

    int MemoryMegabytes() const { return m_MemoryMegabytes; }
    DeviceLanguage Language() const { return m_Language; }
    void CopyToClipboard(const std::string& text) const { m_Clipboard(text); }

private:
    int m_MemoryMegabytes;
    DeviceLanguage m_Language;
    Clipboard m_Clipboard;
};

DeviceInfo& Device();

// Takes out of the environment every locale setting that is not UTF-8 (and, from the list in LANGUAGE, every such
// entry), since the libraries that read them give up on one. Call it first in main, before any library has looked: the
// device's language then comes from the settings that are left, as if the bad ones had never been made.
void DropUnreadableLocale();

} // namespace zanto::platform
