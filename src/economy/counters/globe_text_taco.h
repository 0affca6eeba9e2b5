#pragma once

#include "economy/counters/speech_globe.h"

namespace zanto {

// The speech globe of the people who rise beside the taco, the guide among them.
class GlobeTextTaco : public SpeechGlobe {
public:
    void MakeMessage(const std::string& m, bool guide);
    // Replaces the end of the text by the eclipse's countdown.
    void UpdateEclipse(const std::string& newTime);

    // Three parallel lists of looks; the last is the guide's.
    std::vector<Color> m_Colors;
    std::vector<Sprite> spritesBody;
    std::vector<Sprite> spritesPointer;
    float charWidth = 11.15f;
    float charHeight = 23;
    int m_MaxCharsPerLineSmallGuide = 25;
    int m_MaxCharsPerLineNotGuide = 20;

private:
    void PickLook(bool guide);
};

} // namespace zanto
