/*
 * Declares the drop's tuning values, set from outside, and its running state, set by AppearAt and
 * advanced each frame. The owner assigns the tuning first, launches with AppearAt, and may reuse
 * the drop once ALIVE returns false.
 */
#pragma once

#include "core/base/taco_base.h"

namespace zanto {

// One pooled drop: it arcs out of a restaurant, lies there, blinks and fades, and pays when tapped.
class TacoDrop : public TacoBase {
public:
    enum class TacoStates { PARABOLA, IDLE, BLINKING, DISAPPEARING, MAX };

    void AssignTimedBehaviours(float idle, float blink, float interval, float disappear);
    void AssignParabolaParameters(float horizontalDisplacement, float duration, float scaling, float target,
                                  Vec2 bottom);

    void AppearAt(Vec2 spawn, Node* parent, DropType type, int restaurant, bool rainTaco);
    void ClickTaco();
    void SetToStandby();
    bool ALIVE() const { return m_isAlive; }

    // The arc and the fade at this moment.
    float GetHorizontalDisplacement() const;
    float GetHeight() const;
    float GetSize() const;
    float GetSpeed() const;
    float GetAlpha() const;

    Image* m_Image = nullptr;
    Button* m_Button = nullptr;
    Node* m_Rekt = nullptr;
    ParticleSystem* m_Particles = nullptr;

    DropType m_CurDropType = DropType::Taco;
    // Picks the sprite pair for every kind of drop, and the payout multiplier for tacos.
    int m_TypeIdx = 0;
    double m_TacosProduced = 0;

protected:
    void OnFrame(float dt) override;

private:
    // GetHeight multiplies this by t squared without halving it, so the real downward acceleration
    // is 1000 units per second squared.
    static constexpr float m_Gravity = -500;
    static constexpr int m_RainTacoValueIndx = 3;

    void Enter(TacoStates state);
    void Fly();
    void Blink(float dt);
    void ShowSprite(bool lit);
    void PayTacos();

    float m_TacoDropTimeIdle = 0;
    float m_TacoDropTimeBlinking = 0;
    float m_TacoBlinkingInterval = 0;
    float m_TacoDropTimeDisappear = 0;
    float m_ParabolaHorizontalDisplacement = 0;
    float m_ParabolaDuration = 0;
    float m_ScalingDuration = 0;
    float m_TargetScale = 1;
    Vec2 m_MinMaxBottom;

    bool m_isAlive = false;
    TacoStates m_State = TacoStates::IDLE;
    int m_RestIdx = 0;
    Vec2 m_Origin;
    Vec2 m_Destination;
    // Launch speed, fixed in AppearAt; GetSpeed adds gravity to it.
    float m_Speed = 0;
    float m_ETA = 0;
    // Seconds since the last blink flip.
    float m_ETABlink = 0;
    // The sprite the next flip will show: true is lit.
    bool m_BlinkBool = false;
};

} // namespace zanto
