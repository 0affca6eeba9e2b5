#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// The blaze behind the plate: one set of pictures per combo level, cross-faded, with rays that turn at the top level.
class VisualCombo : public Component {
public:
    void UpdateCombo(int level);

    Animator* m_Anim = nullptr;
    Node* m_RaysPivot = nullptr;
    std::vector<Image*> m_Combo1Sprites;
    std::vector<Image*> m_Combo2Sprites;
    std::vector<Image*> m_Combo3Sprites;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    static constexpr float m_TransitionSpeed = 2;
    static constexpr float m_RaysSpeed = 15;

    void CrossFade(int from, int to);
    void SetAlpha(int set, float alpha);

    // Sets are numbered level - 1.
    int m_LastID = -1;
    int m_IntroID = 0;
    int m_OutroID = 0;
    float m_AlphaVal = 0;
    bool m_Transitioning = false;
};

} // namespace zanto
