#pragma once

#include "economy/counters/speech_globe.h"

namespace zanto {

// The speech globe of the cactus and the taco cam, which goes away by itself.
class GlobeTextStats : public SpeechGlobe {
public:
    static constexpr float charWidth = 15;
    static constexpr float charHeight = 29;
    // The label is laid out large and shown at this scale, which is also the body's.
    static constexpr float DrawnScale = 0.4f;

    void MakeMessage(const std::string& m);
    void KillMessage() override;
    bool IS_LIVING() const { return living; }

    int maxCharsPerLine = 20;
    float TTL = 5;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnVanished() override;

private:
    bool living = false;
    float m_LifeTime = 0;
    float m_TextX = 0;
};

} // namespace zanto
