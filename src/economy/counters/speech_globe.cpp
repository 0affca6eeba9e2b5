/*
 * Lays out a message and takes its globe through growing, typing, being shown and shrinking.
 * Subclasses measure the text with the helpers and call Appear; from then on OnFrame runs the
 * handler of the current phase, and Enter resets the clock at each change. A shown globe stays
 * until DisappearMessage or KillMessage is called.
 */
#include "economy/counters/speech_globe.h"

#include "engine/engine.h"
#include "engine/text/text_columns.h"

namespace zanto {

std::vector<std::string> SpeechGlobe::SplitAtBlanks(const std::string& text)
{
    return SplitIntoWords(text);
}

SpeechGlobe::Layout SpeechGlobe::BreakLines(const std::vector<std::string>& words, int lineLength)
{
    Layout layout;
    int line = 0; // the length of the line so far, with the blank after its last word
    for (const std::string& word : words) {
        const int length = ColumnCount(word);
        // With a line length of 10, "hello big" fills 9 columns and "taco" starts a new line. A
        // word longer than the line is not split, and as the first word it gets no break before
        // it.
        if (line > 0 && line + length >= lineLength) {
            layout.text += '\n';
            ++layout.lines;
            line = 0;
        } else if (line > 0 && !EndsAtPhraseBreak(layout.text)) {
            layout.text += ' ';
        }
        layout.text += word;
        layout.widest = std::max(layout.widest, line + length);
        line += length + (EndsAtPhraseBreak(word) ? 0 : 1);
    }
    return layout;
}

float SpeechGlobe::WidthInCharacters(int widest, WidthSteps steps)
{
    if (widest <= 5)
        return widest;
    // Longer lines count less per character: with 0.8 for upTo10, a widest line of 8 counts as 5 +
    // 3 * 0.8 = 7.4.
    if (widest <= 10)
        return 5 + (widest - 5) * steps.upTo10;
    if (widest <= 15)
        return 9 + (widest - 10) * steps.upTo15;
    return 11.5f + (widest - 15) * steps.beyond;
}

Vec2 SpeechGlobe::FitText(const std::string& text, Vec2 estimate) const
{
    // The offset is added here because Grow subtracts it again for the label's box, which is
    // therefore no smaller than the measured text.
    const Vec2 needed = m_GlobeText->Measure(text) + m_TextBoxOffset;
    return {std::max(estimate.x, needed.x), std::max(estimate.y, needed.y)};
}

// The longer the text, by `lengthShare` from 0 to 1, the faster it types.
void SpeechGlobe::Appear(std::string text, Vec2 size, float lengthShare)
{
    m_Text = std::move(text);
    m_GlobeSize = size;
    m_TypingTime = CharacterCount(m_Text) * Lerp(minMaxTimePerCharacter.y, minMaxTimePerCharacter.x, lengthShare);
    m_GlobeText->SetText("");
    Resize(0);
    Enter(Phase::Growing);
}

void SpeechGlobe::DisappearMessage()
{
    // A call in any other phase is lost, so a caller that comes too early has to ask again.
    if (m_Phase != Phase::Shown)
        return;
    m_GlobeText->SetText("");
    Enter(Phase::Shrinking);
}

void SpeechGlobe::KillMessage()
{
    // Hides the globe at once, without shrinking and without OnVanished; subclasses reset their
    // own state in an override.
    Enter(Phase::Hidden);
}

void SpeechGlobe::Enter(Phase phase)
{
    m_Phase = phase;
    m_Elapsed = 0;
    const bool speaking = phase == Phase::Typing || phase == Phase::Shown;
    m_GlobeBody->SetEnabled(phase != Phase::Hidden);
    m_GlobePointer->SetEnabled(speaking);
    m_GlobeText->SetEnabled(speaking);
}

void SpeechGlobe::OnFrame(float dt)
{
    m_Elapsed += dt;
    switch (m_Phase) {
    case Phase::Growing: Grow(); break;
    case Phase::Typing: Type(); break;
    case Phase::Shrinking: Shrink(); break;
    default: break;
    }
}

void SpeechGlobe::Grow()
{
    Resize(Clamp01(m_Elapsed / globeTimeToAppear));
    if (m_Elapsed <= globeTimeToAppear)
        return;
    m_GlobeText->GetNode().SetSize(m_GlobeSize - m_TextBoxOffset);
    m_GlobeText->SetText(m_Text);
    // Set before the label is enabled, so that the full text does not flash up before typing
    // starts.
    m_GlobeText->visibleCharacters = 1;
    Enter(Phase::Typing);
}

void SpeechGlobe::Type()
{
    // An empty text has a typing time of 0 and goes straight to Shown, without reaching the
    // division.
    if (m_Elapsed < m_TypingTime) {
        m_GlobeText->visibleCharacters = static_cast<int>(Lerp(1, CharacterCount(m_Text), m_Elapsed / m_TypingTime));
        return;
    }
    m_GlobeText->visibleCharacters = -1;
    Enter(Phase::Shown);
}

void SpeechGlobe::Shrink()
{
    Resize(1 - Clamp01(m_Elapsed / globeTimeToAppear));
    if (m_Elapsed <= globeTimeToAppear)
        return;
    Enter(Phase::Hidden);
    // Called after the phase is Hidden, so an override finds the globe already put away.
    OnVanished();
}

void SpeechGlobe::Resize(float share)
{
    // The padding shrinks with the rest, so a share of 0 leaves no size at all.
    m_GlobeBody->GetNode().SetSize((m_GlobeSize * m_BodyScale + m_BodyPadding) * share);
}

} // namespace zanto
