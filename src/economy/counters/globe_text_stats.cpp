/*
 * Sizes a message for its globe, starts it and takes it away after TTL seconds. The living flag
 * runs the clock from the start of the growth, so growing and typing use up part of the time.
 */
#include "economy/counters/globe_text_stats.h"

#include "engine/engine.h"

namespace zanto {

void GlobeTextStats::OnCreate()
{
    m_BodyScale = DrawnScale;
    m_TextX = m_GlobeText->GetNode().Position().x;
    KillMessage();
}

void GlobeTextStats::MakeMessage(const std::string& m)
{
    // A message that arrives while the globe is changing is dropped. One that arrives while it is
    // shown replaces m_Message but neither the drawn text nor the remaining time.
    if (IsChanging())
        return;
    m_Message = m;
    if (m_Phase == Phase::Shown)
        return;

    const Layout layout = BreakLines(SplitAtBlanks(m), maxCharsPerLine);
    const Vec2 size{WidthInCharacters(layout.widest, {0.6f, 0.3f, 0.425f}) * charWidth,
                    ((layout.lines - 1) * 0.6f + 1) * charHeight};

    // An off-centre label comes in towards the middle of a narrow globe.
    const float pull = layout.widest <= 9 && m_TextX != 0 ? Lerp(10, 0, size.x / (maxCharsPerLine * charWidth)) : 0;
    // Measured from the stored m_TextX, so pulls do not add up. Five characters are 75 wide, a
    // quarter of 300, and move the label 7.5 towards the middle.
    m_GlobeText->GetNode().SetX(m_TextX - std::copysign(pull, m_TextX));

    living = true;
    Appear(layout.text, FitText(layout.text, size), static_cast<float>(CharacterCount(layout.text)) / maxCharsPerLine);
}

void GlobeTextStats::OnFrame(float dt)
{
    SpeechGlobe::OnFrame(dt);
    if (!living)
        return;
    m_LifeTime += dt;
    // DisappearMessage does nothing before the Shown phase, so the call repeats each frame until
    // typing is over.
    if (m_LifeTime >= TTL)
        DisappearMessage();
}

void GlobeTextStats::OnVanished()
{
    m_LifeTime = 0;
    living = false;
}

void GlobeTextStats::KillMessage()
{
    SpeechGlobe::KillMessage();
    living = false;
    m_LifeTime = 0; // so that the next message has its whole time
}

} // namespace zanto
