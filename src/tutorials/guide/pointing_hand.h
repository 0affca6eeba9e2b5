#pragma once

#include "engine/component.h"

#include <array>

namespace zanto {

// A hand that acts out a gesture in an endless loop of six phases: fade in, hover, press, act, fade out, rest.
class PointingHand : public Component {
public:
    bool IsDisplayed() const { return m_Rendering; }

    Image* m_HandImage = nullptr;

protected:
    enum Phase { FadeIn, Hover, Press, Act, FadeOut, Rest, PhaseCount };
    using Timing = std::array<float, PhaseCount>;

    explicit PointingHand(const Timing& seconds) : m_AnimTimes(seconds) { }
    void OnFrame(float dt) override;

    // A hand that is shown again carries on from the phase in which it was hidden.
    void Show(bool show);
    void SetPressed(bool pressed);
    // Called every frame; `progress` is 1 on the phase's last.
    virtual void Perform(Phase phase, float progress) = 0;

private:
    float Opacity(float progress) const;

    Timing m_AnimTimes;
    Phase m_State = FadeIn;
    float m_CurTime = 0;
    bool m_Rendering = false;
};

} // namespace zanto
