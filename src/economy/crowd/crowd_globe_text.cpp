/*
 * A phrase is wrapped and measured whole before any of it shows, so the globe has its final size
 * before the first letter. MakeMessage starts the cycle and OnFrame drives it through growing,
 * typing, staying and shrinking, with m_Phase choosing the step. AssignMessage must come first,
 * because the speaker's node and the limits place the globe. At the end KillMessage hides it and
 * notifies the speaker.
 */
#include "economy/crowd/crowd_globe_text.h"

#include "economy/crowd/crowd_people.h"
#include "engine/engine.h"
#include "engine/text/text_columns.h"

namespace zanto {
namespace {

// The globe's place, in heights of the speaker above his feet.
constexpr float HeightOverSpeaker = 1.25f;
// What each line after the first adds, as a share of charHeight: three lines give 23 * (1 + 0.6 *
// 2) = 50.6.
constexpr float ExtraLineShare = 0.6f;
// How much the body is larger than the letters' cells.
constexpr Vec2 BodyPadding{6, 6};
// The pointer is drawn twice as wide as it is laid out, and mirrored by the sign.
constexpr float PointerScale = 2;

} // namespace

void CrowdGlobeText::FakeStart()
{
    // Not KillMessage, which would also change the speaker's state.
    Hide();
}

void CrowdGlobeText::AssignMessage(CrowdPeople* person, Node* t, Vec2 limits)
{
    peep = person;
    target = t;
    minMaxWidth = limits;
}

void CrowdGlobeText::MakeMessage(const std::string& m)
{
    // A phrase that comes while the globe is visible is dropped, not queued.
    if (IsVisible() || m.empty() || !target)
        return;
    const int look = Random::Int(0, static_cast<int>(m_Colors.size()));
    m_GlobeText->color = m_Colors[look];
    m_GlobeBody->sprite = spritesBody[look];
    m_GlobePointer->sprite = spritesPointer[look];
    m_Message = m;
    CalculateMessageGlobe();
}

// Layout

// The words of a phrase. A lone final mark stays with the word before it.
std::vector<std::string> CrowdGlobeText::BreakableSpaces(const std::string& phrase)
{
    std::vector<std::string> words = SplitIntoWords(phrase);
    // Only the length is tested, so a last word of one letter is joined too. The pair then counts
    // as one word and cannot be split between lines.
    if (words.size() > 1 && CharacterCount(words.back()) <= 1 && !EndsAtPhraseBreak(words[words.size() - 2])) {
        words[words.size() - 2] += " " + words.back();
        words.pop_back();
    }
    return words;
}

// A line is kept shorter than `maxCharsPerLine`, counting the blank that ends it. Words that a phrase mark parts share
// a line with no blank between them.
CrowdGlobeText::Wrapped CrowdGlobeText::Wrap(const std::string& phrase)
{
    Wrapped wrapped;
    const std::vector<std::string> words = BreakableSpaces(phrase);
    int lineLength = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int length = ColumnCount(words[i]);
        // Taken before the line is chosen, so a word too long for any line still widens the globe.
        wrapped.width = std::max(wrapped.width, length);
        // With 8 columns used, blank included, a word of 6 still fits (14) but one of 7 starts a
        // new line.
        if (lineLength + length < maxCharsPerLine) {
            lineLength += length;
            wrapped.width = std::max(wrapped.width, lineLength);
        } else {
            wrapped.text += '\n';
            lineLength = length;
            ++wrapped.lines;
        }
        wrapped.text += words[i];
        if (i + 1 < words.size() && !EndsAtPhraseBreak(words[i])) {
            wrapped.text += ' ';
            ++lineLength;
        }
    }
    // A first word of 15 columns or more has put a break before itself; that empty line is taken
    // out again.
    if (wrapped.text.starts_with('\n')) {
        wrapped.text.erase(0, 1);
        --wrapped.lines;
    }
    return wrapped;
}

void CrowdGlobeText::CalculateMessageGlobe()
{
    const Wrapped wrapped = Wrap(m_Message);
    messageToSend = wrapped.text;
    GlobeSize = {charWidth * static_cast<float>(wrapped.width),
                 charHeight * (1 + ExtraLineShare * static_cast<float>(wrapped.lines - 1))};
    // At 15 characters the share is 1 and each takes x seconds; shorter phrases come nearer to y,
    // so they type at a different pace.
    const auto characters = static_cast<float>(CharacterCount(messageToSend));
    textTimeToAppear =
        characters * Lerp(minMaxTimePerCharacter.y, minMaxTimePerCharacter.x, characters / maxCharsPerLine);

    m_Phase = Phase::Growing;
    // The lifetime starts here too, so growing and typing use up part of TTL.
    ETA_Globe = ETA_Text = ETA_TTL = 0;
    m_GlobeBody->SetEnabled(true);
    m_GlobeBody->GetNode().SetSize(GlobeSize + BodyPadding);
    m_GlobeText->GetNode().SetSize(GlobeSize + BodyPadding - m_TextBoxOffset);
    Resize(0);
    PositionMessage();
}

// The globe stays within the panel; near its edges the pointer slides over to the speaker, mirrored to face him.
void CrowdGlobeText::PositionMessage()
{
    const Vec2 feet = target->Position();
    // Bounds for the globe's centre: limits of 0 to 250 and a width of 100 give 50 to 200. For a
    // globe wider than the limits, the max keeps right from falling below left, which std::clamp
    // does not allow.
    const float left = minMaxWidth.x + GlobeSize.x / 2;
    const float right = std::max(left, minMaxWidth.y - GlobeSize.x / 2);
    const float x = std::clamp(feet.x, left, right);
    const float height = HeightOverSpeaker * target->Size().y * target->Scale().y;
    GetNode().SetPosition({x, feet.y + height});

    Node& pointer = m_GlobePointer->GetNode();
    // Keeps the pointer off the panel's edge. With limits from 0, left at 50, a pointer 10 wide
    // and feet at 20, the inset is 21 and the offset max(20, 21) - 50 = -29.
    const float inset = 2 * pointer.Size().x + 1;
    float offset = 0;
    float facing = peep->GetDirection() ? PointerScale : -PointerScale;
    if (feet.x < left) {
        offset = std::max(feet.x, minMaxWidth.x + inset) - x;
        facing = PointerScale;
    } else if (feet.x > right) {
        offset = std::min(feet.x, minMaxWidth.y - inset) - x;
        facing = -PointerScale;
    }
    pointer.SetX(offset);
    pointer.SetScale({facing, pointer.Scale().y});
}

void CrowdGlobeText::Resize(float share)
{
    m_GlobeBody->GetNode().SetScale(share);
}

// Life

void CrowdGlobeText::OnFrame(float dt)
{
    CheckTTL(dt);
    if (m_Phase == Phase::Growing)
        MakeMessageAppear(dt);
    else if (m_Phase == Phase::Typing)
        Type(dt);
    else if (m_Phase == Phase::Shrinking)
        MakeMessageDisappear(dt);
}

void CrowdGlobeText::MakeMessageAppear(float dt)
{
    ETA_Globe += dt;
    Resize(Clamp01(ETA_Globe / globeTimeToAppear));
    if (ETA_Globe <= globeTimeToAppear)
        return;
    m_Phase = Phase::Typing;
    m_GlobeText->SetText(messageToSend);
    // Limits the visible letters at once, so the full text does not flash up. A typing time of 0
    // also ends here, before Type would divide by it.
    Type(0);
}

void CrowdGlobeText::Type(float dt)
{
    ETA_Text += dt;
    if (ETA_Text >= textTimeToAppear) {
        m_GlobeText->visibleCharacters = -1;
        m_GlobePointer->SetEnabled(true);
        m_Phase = Phase::Shown;
        return;
    }
    // One letter shows from the start and the others follow evenly: of 11, halfway through, 1 + 5
    // are visible.
    const auto further = static_cast<float>(CharacterCount(messageToSend) - 1);
    m_GlobeText->visibleCharacters = 1 + static_cast<int>(further * ETA_Text / textTimeToAppear);
}

void CrowdGlobeText::CheckTTL(float dt)
{
    if (!Appearing())
        return;
    ETA_TTL += dt;
    // DisappearMessage acts only once the text is fully shown. If the time runs out during typing,
    // this repeats each frame until then.
    if (ETA_TTL >= TTL)
        DisappearMessage();
}

void CrowdGlobeText::DisappearMessage()
{
    if (m_Phase == Phase::Shown)
        CalculateDestroyMessage();
}

void CrowdGlobeText::CalculateDestroyMessage()
{
    m_Phase = Phase::Shrinking;
    // The same timer serves growing and shrinking, so it has to start over.
    ETA_Globe = 0;
    m_GlobeText->SetText("");
    m_GlobePointer->SetEnabled(false);
}

void CrowdGlobeText::MakeMessageDisappear(float dt)
{
    ETA_Globe += dt;
    if (ETA_Globe > globeTimeToAppear)
        KillMessage();
    else
        Resize(1 - ETA_Globe / globeTimeToAppear);
}

void CrowdGlobeText::KillMessage()
{
    // Hidden first, so IsVisible is already false when the speaker is told.
    Hide();
    if (peep)
        peep->SetStateAfterMessage();
}

void CrowdGlobeText::Hide()
{
    m_Phase = Phase::Hidden;
    m_GlobeText->SetText("");
    m_GlobePointer->SetEnabled(false);
    m_GlobeBody->SetEnabled(false);
}

} // namespace zanto
