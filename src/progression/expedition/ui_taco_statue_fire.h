#pragma once

#include "engine/component.h"

namespace zanto {

class ImageAnim;

// The two torches beside the taco statue, which burn only while the city is shown.
class UITacoStatueFire : public Component, public Single<UITacoStatueFire> {
public:
    void PlayFireAnimation(bool isPlaying);
    void ResizeFire();

    Node* m_StatueRect = nullptr;
    float m_StatueWidth = 1; // the width at which m_FireOffset was measured
    Vec2 m_FireOffset;
    Node* m_LeftFire = nullptr;
    Node* m_RightFire = nullptr; // its x counts from the left torch
    ImageAnim* m_AnimatorFireL = nullptr;
    ImageAnim* m_AnimatorFireR = nullptr;

protected:
    void OnCreate() override;
};

} // namespace zanto
