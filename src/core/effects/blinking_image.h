#pragma once

#include "engine/component.h"

namespace zanto {

// Switches an image on and off.
class BlinkingImage : public Component {
public:
    // Turning it off leaves the image hidden.
    void Blink(bool on);
    void SetImg(Image* img) { m_Img = img; }

    Image* m_Img = nullptr;
    bool m_isBlinking = false;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_BlinkInterval = 0.6f;
    float m_ETA = 0;
};

} // namespace zanto
