/*
 * Breaks a message into lines, dresses the globe in one of its looks and hands the result to the
 * base class to grow and type. UpdateEclipse later rewrites the end of the running text.
 */
#include "economy/counters/globe_text_taco.h"

#include "engine/engine.h"

namespace zanto {
namespace {

// For a text with neither blanks nor phrase marks: it is cut every line's length of characters.
std::vector<std::string> CutIntoLines(const std::string& text, int lineLength)
{
    std::vector<std::string> pieces;
    // Starting with a full length makes the first character open the first piece. With lines of
    // 20, a text of 45 characters gives pieces of 20, 20 and 5; an empty text gives none.
    int length = lineLength;
    for (const std::string& character : SplitCharacters(text)) {
        if (length == lineLength) {
            pieces.emplace_back();
            length = 0;
        }
        pieces.back() += character;
        ++length;
    }
    return pieces;
}

} // namespace

void GlobeTextTaco::MakeMessage(const std::string& m, bool guide)
{
    if (IsChanging())
        return;
    m_Message = m;
    // Comes before the test for Shown, so a message arriving then changes the look while the drawn
    // text stays.
    PickLook(guide);
    if (m_Phase == Phase::Shown)
        return;

    const int lineLength = guide ? m_MaxCharsPerLineSmallGuide : m_MaxCharsPerLineNotGuide;
    const bool hasBreaks = m.find(' ') != std::string::npos || m.find(PhraseBreak) != std::string::npos;
    const Layout layout = BreakLines(hasBreaks ? SplitAtBlanks(m) : CutIntoLines(m, lineLength), lineLength);
    // Each further line adds 0.65 of a line's height: three lines need 2.3 times charHeight, 52.9
    // at the default of 23.
    const Vec2 size{WidthInCharacters(layout.widest, {0.8f, 0.5f, 0.625f}) * charWidth,
                    ((layout.lines - 1) * 0.65f + 1) * charHeight};
    GetNode().SetY(layout.lines < 3 ? 10 : 25);
    Appear(layout.text, FitText(layout.text, size), CharacterCount(layout.text) < lineLength ? 0 : 1);
}

void GlobeTextTaco::PickLook(bool guide)
{
    // The same index is used in all three lists, so they need equal lengths and at least one
    // entry.
    const int guideLook = static_cast<int>(m_Colors.size()) - 1;
    const int look = guide ? guideLook : Random::Int(0, guideLook);
    m_GlobeText->color = m_Colors[look];
    m_GlobeBody->sprite = spritesBody[look];
    m_GlobePointer->sprite = spritesPointer[look];
}

void GlobeTextTaco::UpdateEclipse(const std::string& newTime)
{
    if (m_Phase == Phase::Hidden || m_Phase == Phase::Shrinking || m_Text.size() < newTime.size())
        return;
    // The count is in bytes from the end, so the new time must be as long as the one it replaces.
    // Changing m_Text as well lets a globe that is still growing start typing with the latest
    // time.
    m_Text.replace(m_Text.size() - newTime.size(), newTime.size(), newTime);
    m_GlobeText->SetText(m_Text);
}

} // namespace zanto
