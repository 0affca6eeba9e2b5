#pragma once

#include "engine/component.h"

#include <string>
#include <vector>

namespace zanto {

class CrowdPeople;

// The crowd's one speech globe: it grows over the speaker, types the phrase, stays a while and shrinks away.
class CrowdGlobeText : public Component {
public:
    // A phrase broken into lines; the width is the longest line's, in narrow letters (see ColumnCount).
    struct Wrapped {
        std::string text;
        int width = 0;
        int lines = 1;
    };

    void FakeStart();
    // The limits are how far left and right the globe may reach.
    void AssignMessage(CrowdPeople* person, Node* t, Vec2 limits);
    void MakeMessage(const std::string& m);
    void DisappearMessage();
    void KillMessage();

    bool Appearing() const { return m_Phase != Phase::Hidden && m_Phase != Phase::Shrinking; }
    bool IsVisible() const { return m_Phase != Phase::Hidden; }

    static std::vector<std::string> BreakableSpaces(const std::string& phrase);
    static Wrapped Wrap(const std::string& phrase);

    Image* m_GlobeBody = nullptr;
    Image* m_GlobePointer = nullptr;
    Label* m_GlobeText = nullptr;
    // Three parallel lists: a text colour with its body and pointer.
    std::vector<Color> m_Colors;
    std::vector<Sprite> spritesBody;
    std::vector<Sprite> spritesPointer;
    Vec2 m_TextBoxOffset{12, 0};
    // Typing time per character: x for long phrases, y for the shortest.
    Vec2 minMaxTimePerCharacter{};
    float globeTimeToAppear = 0;
    float TTL = 0;

protected:
    void OnFrame(float dt) override;

private:
    enum class Phase { Hidden, Growing, Typing, Shown, Shrinking };

    static constexpr float charWidth = 10;
    static constexpr float charHeight = 23;
    static constexpr int maxCharsPerLine = 15;

    void CalculateMessageGlobe();
    void PositionMessage();
    void Resize(float share);
    void MakeMessageAppear(float dt);
    void Type(float dt);
    void CheckTTL(float dt);
    void CalculateDestroyMessage();
    void MakeMessageDisappear(float dt);
    void Hide();

    Phase m_Phase = Phase::Hidden;
    CrowdPeople* peep = nullptr;
    Node* target = nullptr;
    Vec2 minMaxWidth{};
    std::string m_Message;
    std::string messageToSend;
    Vec2 GlobeSize{};
    float textTimeToAppear = 0;
    float ETA_Globe = 0;
    float ETA_Text = 0;
    float ETA_TTL = 0;
};

} // namespace zanto
