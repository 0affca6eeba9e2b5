#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// Chooses the tortilla on top of the pile and the one beneath it, each lying at a random angle, and hands them and the
// crease to the material that TortillaCurl draws.
class TortillaVisualController : public Component {
public:
    // After a taco: the tortilla beneath comes to the top.
    void SetTextures();
    // After a change of carne: another tortilla goes beneath.
    void SetAfterTexture();

    Material* m_Mat = nullptr;
    Node* m_Point1 = nullptr;
    Node* m_Point2 = nullptr;
    std::vector<Sprite> m_Textures;

    // The half-open range of m_Textures in use.
    int m_FromTexIndex = 0;
    int m_ToTexIndex = 1;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    void PickAngle();
    void PutBeneath(int index);

    int m_OldTex = 0;
    int m_CurID = 0;
    float m_Sin = 0;
    float m_Cos = 1;
};

} // namespace zanto
