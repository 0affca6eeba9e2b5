#pragma once

#include "engine/component.h"

#include <array>
#include <vector>

namespace zanto {

class PinataParticles;

// A piñata on its rope: it swings, takes damage hit by hit, and falls in two halves. Speeds are per frame.
class PinataPhysics : public Component {
public:
    // One design; the indexes are into SpriteResources::m_PinataSprites.
    struct PinataData {
        int m_LifePoints = 1;
        // By hits taken.
        std::vector<int> m_FullIDxs;
        int m_LeftIDx = 0;
        int m_RightIDx = 0;
    };

    void Initialize(bool specialPinata);
    // True when this hit broke it.
    bool ClickPinata();
    bool IsHanging() const { return m_Started && !breaking; }

    void ShufflePinata();
    void Rotate();
    void DecreaseAngle();
    void ChangeSprite();
    void BreakPinata();
    void TerminateAnimation();

    std::vector<PinataData> m_PinatasData;
    PinataParticles* m_PinatasParticles = nullptr;
    Node* m_PinataRectT = nullptr;
    Node* m_PinataRectT_L = nullptr;
    Node* m_PinataRectT_R = nullptr;
    Image* m_PinataImg_Full = nullptr;
    Image* m_RopeImg = nullptr;
    Image* m_PinataImg_PartL = nullptr;
    Image* m_PinataImg_PartR = nullptr;

    float m_GravityAccel = 0;
    float m_MaxAngle = 0;
    float m_decrementRate = 0;
    float m_clickPush = 0;

    int m_PinataDataIndex = 0;
    int m_life = 0;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void TakeNextDesign();
    void ShowWhole(bool whole);
    void Split();
    void PlaceHalves();

    bool m_Started = false;
    bool m_IsSpecialPinata = false;
    int m_MaxLife = 0;
    std::array<int, 3> m_PinataOrder{0, 1, 2};
    int m_pinataOrderIdx = 0;

    float m_currentRotation = 0;
    float m_rotateSpd = 0;
    float m_curMaxAngle = 0;
    bool m_HitDir = false;

    // The falling halves: their places in the world, and the angle by which each turns away from the other.
    bool breaking = false;
    float m_fallingSpd = 0;
    float m_horzSpd = 0;
    Vec2 m_PinataLeft;
    Vec2 m_PinataRight;
    float m_HalfAngle = 0;
    Color m_PinataColor;
    Vec2 m_InitialPartLeftPosition;
    Vec2 m_InitialPartRightPosition;
};

} // namespace zanto
