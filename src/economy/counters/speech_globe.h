#pragma once

#include "engine/component.h"

#include <string>
#include <vector>

namespace zanto {

// What all speech globes share: the bubble grows, the text types in letter by letter, and the bubble shrinks away.
class SpeechGlobe : public Component {
public:
    // Ignored while the globe is growing, typing or shrinking.
    void DisappearMessage();
    virtual void KillMessage();

    // A text broken into lines, with the length of the widest. Lengths are in narrow letters (see ColumnCount).
    struct Layout {
        std::string text;
        int lines = 1;
        int widest = 0;
    };
    static Layout BreakLines(const std::vector<std::string>& words, int lineLength);
    static std::vector<std::string> SplitAtBlanks(const std::string& text);

    Image* m_GlobeBody = nullptr;
    Image* m_GlobePointer = nullptr;
    Label* m_GlobeText = nullptr;
    Vec2 m_TextBoxOffset{12, 0}; // how much smaller than the globe the label is
    Vec2 m_BodyPadding;          // how much larger than the globe the body is drawn
    Vec2 minMaxTimePerCharacter;
    float globeTimeToAppear = 0.2f;
    std::string m_Message;

protected:
    enum class Phase { Hidden, Growing, Typing, Shown, Shrinking };

    // How a globe's width follows its widest line: the share of a character that each further one adds.
    struct WidthSteps {
        float upTo10;
        float upTo15;
        float beyond;
    };
    static float WidthInCharacters(int widest, WidthSteps steps);

    // The size estimated from the character count is too small for wide scripts; this grows it to hold the text.
    Vec2 FitText(const std::string& text, Vec2 estimate) const;

    void OnCreate() override { KillMessage(); }
    void OnFrame(float dt) override;
    void Appear(std::string text, Vec2 size, float lengthShare);
    bool IsChanging() const { return m_Phase != Phase::Hidden && m_Phase != Phase::Shown; }
    virtual void OnVanished() { }

    Phase m_Phase = Phase::Hidden;
    std::string m_Text;
    float m_BodyScale = 1;

private:
    void Grow();
    void Type();
    void Shrink();
    void Enter(Phase phase);
    void Resize(float share);

    Vec2 m_GlobeSize;
    float m_Elapsed = 0;
    float m_TypingTime = 0;
};

} // namespace zanto
