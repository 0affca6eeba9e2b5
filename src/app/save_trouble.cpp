#include "app/save_trouble.h"

#include "core/text/language_data.h"
#include "platform/prefs.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <thread>

namespace zanto {
namespace {

using namespace std::chrono_literals;

// A disk that an other program is filling or emptying may have room again in a moment; a full one will not.
constexpr auto Patience = 3s;
constexpr auto BetweenTries = 250ms;

} // namespace

void SaveTrouble::Note()
{
    if (platform::Prefs().Trouble().empty())
        m_Since.reset();
    else if (!m_Since)
        m_Since = std::chrono::system_clock::now();
}

std::string SaveTrouble::Title(const std::string& title)
{
    Note();
    const std::string& trouble = platform::Prefs().Trouble();
    return trouble.empty() ? title : title + " - NOT SAVING: " + trouble;
}

bool SaveTrouble::SaveAtLast()
{
    Note();
    for (const auto end = std::chrono::steady_clock::now() + Patience;
         !platform::Prefs().Trouble().empty() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(BetweenTries);
        platform::Prefs().Flush();
    }
    return platform::Prefs().Trouble().empty();
}

namespace {

std::string ClockTime(std::chrono::system_clock::time_point moment)
{
    return fmt::format("{:%H:%M}", fmt::localtime(std::chrono::system_clock::to_time_t(moment)));
}

void Replace(std::string& text, std::string_view mark, std::string_view with)
{
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

} // namespace

std::string SaveTrouble::Line() const
{
    return "the game " + WhatIsLost();
}

std::string SaveTrouble::WhatIsLost() const
{
    return fmt::format("could not be saved: {}; all that was played since {} is lost", platform::Prefs().Trouble(),
                       ClockTime(m_Since.value_or(std::chrono::system_clock::now())));
}

std::string SaveTrouble::Loss() const
{
    std::string text = LanguageData::GetLanguage("Saving", "lost");
    Replace(text, "{time}", ClockTime(m_Since.value_or(std::chrono::system_clock::now())));
    // The desktop's message window may lack the glyphs of the player's script, so other languages get the English too.
    Replace(text, "\u200b",
            ""); // the phrase breaks of Japanese and Chinese, which only the game's own text layout uses
    if (LanguageData::Instance() && LanguageData::Instance()->m_lang != GameLanguages::EN)
        return text + "\n\nThe game " + WhatIsLost() + ".";
    return text + "\n\n" + platform::Prefs().Trouble();
}

} // namespace zanto
