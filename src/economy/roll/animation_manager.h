#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

class TortillaVisualController;

// Turns the finger's travel into the roll's progress, shows it, and at the end makes the taco and sends it flying.
// Positions and distances are in pixels.
class AnimationManager : public Component {
public:
    // A roll, from touch-down to lift.
    void InitRotation(Vec2 position);
    // False once this call has completed a taco.
    bool CalcRotation(Vec2 position);
    void EndRotation();
    void TacoScrollReduction();

    // Makes a taco at once and throws it towards the point.
    void TrowByTap(Vec2 position);
    void ThrowTaco(float angle);
    void Rotate(float angle);

    Animator* m_Animator = nullptr;
    std::vector<Animator*> m_SpriteHalfTaco;
    std::vector<Node*> m_HalfTacoContainer;
    Node* m_TacoContainer = nullptr;
    Node* m_BGTacoContrainer = nullptr;
    TortillaVisualController* m_TVC = nullptr;

    // The holder marks the crease: it is at m_DistMinMax.y on a flat tortilla and at m_DistMinMax.x on a folded one.
    Node* m_PointHolder = nullptr;
    Vec2 m_DistMinMax;
    Vec2 m_LerpStops{0, 1};

    // A roll is as long as the difference of the two.
    float m_MinDistance = 250;
    float m_MaxDistance = 850;

    float m_RollingValue = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    static constexpr float m_ScreenWidthBase = 640;
    static constexpr float m_MinAnimSpeed = 0.4f;
    static constexpr float m_MinDirDist = 20;
    static constexpr float m_UnscrollSpeed = 4;

    void Aim(Vec2 travel);
    float ProgressOf(Vec2 travel) const;
    void SendHalfTaco();
    void ShowRoll();
    void MovePointHolder();

    float m_LerpFactor = 1;
    float m_LastRollingValue = -1;
    Vec2 m_InitialPos;
    Vec2 m_InitialDir;
    Vec2 m_TapInitialPos;
    float m_TriggerRot = 0;
    int m_TacoAnimIndex = 0;
    bool m_HideTaco = false;
    bool m_DirCalculated = false;
};

} // namespace zanto
