#pragma once

#include "engine/component.h"

#include <array>

namespace zanto {

class JarronVisual;

// Three burning jars circle the taco until a thrown tortilla hits one. The event is drawn beforehand, so whichever jar
// is hit holds it; the other two show what the player seems to have missed.
class JarronManager : public Component, public Single<JarronManager> {
public:
    static constexpr int JarCount = 3;

    void AssignSprites(Sprite prize, Sprite other1, Sprite other2);
    void ResetValues();
    void Clear();

    // Whether the taco just thrown hits a jar, which then begins to break.
    bool CalculateRotations();
    bool CalculateHit(float jarAngle, float tortAngle) const;
    float LerpRotSpeed() const;

    Node* t_JarronRotator = nullptr;
    Node* t_Tortilla = nullptr;
    std::array<JarronVisual*, JarCount> m_JarronesVisuals{};
    Canvas* m_Canvas = nullptr;
    CanvasGroup* m_Hint = nullptr;
    // A puff where a throw that hit nothing crossed the jars' circle, which is this far from the middle.
    ParticleSystem* m_MissPuff = nullptr;
    float m_Orbit = 0;
    float m_RotSpeed = 0; // degrees a second
    float m_TimeToSlowDown = 1;
    float m_angleTolerance = 0; // the width of a jar's window, in degrees

protected:
    void OnFrame(float dt) override;

private:
    void Turn(float degrees);
    void ShowMiss(float tortillaAngle);
    void AdvanceSequence(int idx) const;
    void StartSlowdown(int idx);
    void TurnOffWinJarron(int idx);
    void TurnOffJarron(int idx, Sprite icon);
    void TerminateJarrones();

    Sprite m_JarronPrize;
    Sprite m_OtherPrize1;
    Sprite m_OtherPrize2;
    bool m_IsActive = false;
    bool m_JarronHit = true; // nothing can be hit before the jars are there
    bool m_JarronOver = false;
    float ETA_Slowdown = 0;
    int m_WinJarron = 0;
};

} // namespace zanto
