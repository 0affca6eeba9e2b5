/*
 * Keeps one number, m_RollingValue, that says how far the tortilla is rolled, and draws the
 * animation and the crease from it. A roll runs from InitRotation through repeated CalcRotation
 * calls to EndRotation; the first 20 pixels of travel fix the direction and the rest adds
 * progress. At 1 the taco is completed and thrown, while TrowByTap goes straight to the throw.
 * OnFrame redraws only when the value has changed.
 */
#include "economy/roll/animation_manager.h"

#include "economy/roll/input_manager.h"
#include "economy/roll/taco_manager.h"
#include "economy/roll/tortilla_visual_controller.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr float PressedScale = 0.98f;
// Unturned, the tortilla rolls upwards.
constexpr float Upwards = 90;

} // namespace

void AnimationManager::OnFirstFrame()
{
    // Scales the roll's length to the screen: at a width of 1280, 250 and 850 become 500 and 1700.
    // This must run only once, as it multiplies the fields in place.
    const float screenMultiplier = Screen::Width() / m_ScreenWidthBase;
    m_MinDistance *= screenMultiplier;
    m_MaxDistance *= screenMultiplier;
    m_LerpFactor = 1 / (m_LerpStops.y - m_LerpStops.x);
    m_TapInitialPos = Vec2{Screen::Width(), Screen::Height()} / 2;
}

void AnimationManager::OnFrame(float)
{
    // The last value is a plain copy, so exact comparison works. It starts at -1, which makes the
    // first frame draw the flat tortilla.
    if (m_RollingValue == m_LastRollingValue)
        m_Animator->SetEnabled(false);
    else
        ShowRoll();

    if (m_HideTaco) {
        m_HideTaco = false;
        m_RollingValue = 0;
    }
}

void AnimationManager::InitRotation(Vec2 position)
{
    m_InitialPos = position;
    // The last touch may have ended unseen, behind a pop-up.
    m_DirCalculated = false;
    m_BGTacoContrainer->SetScale(PressedScale);
}

bool AnimationManager::CalcRotation(Vec2 position)
{
    const Vec2 travel = position - m_InitialPos;
    // The call that fixes the direction adds no progress yet; that starts with the next one.
    if (m_DirCalculated) {
        m_RollingValue = ProgressOf(travel);
    } else if (travel.Length() >= m_MinDirDist) {
        Aim(travel);
        m_DirCalculated = true;
    }
    // ProgressOf caps its result at exactly 1, so this equality test is reliable.
    if (m_RollingValue != 1)
        return true;

    // Reset before ShowRoll, so that a flat tortilla appears at once as the taco leaves.
    m_RollingValue = 0;
    TacoManager::Instance->CompleteTaco();
    ShowRoll();
    SendHalfTaco();
    return false;
}

void AnimationManager::EndRotation()
{
    m_BGTacoContrainer->SetScale(1);
    m_DirCalculated = false;
}

void AnimationManager::TacoScrollReduction()
{
    if (m_RollingValue > 0)
        m_RollingValue = std::max(0.0f, m_RollingValue - Time::Delta() * m_UnscrollSpeed);
}

void AnimationManager::TrowByTap(Vec2 position)
{
    Aim(position - m_TapInitialPos);
    TacoManager::Instance->CompleteTaco();
    MovePointHolder();
    SendHalfTaco();
}

void AnimationManager::Aim(Vec2 travel)
{
    m_InitialDir = travel.Normalized();
    m_TriggerRot = std::atan2(m_InitialDir.y, m_InitialDir.x) * RadToDeg;
    // A swipe straight up gives 90 degrees and so no turn; one to the right gives 0 and turns by
    // -90.
    Rotate(m_TriggerRot - Upwards);
}

float AnimationManager::ProgressOf(Vec2 travel) const
{
    // Travel against the fixed direction counts as none. At a width of 640 the divisor is 600, so
    // 320 pixels give (320 - 20) / 600 = 0.5 and 620 give 1. The result can fall slightly below 0,
    // which ShowRoll clamps.
    const float distance = Dot(travel, m_InitialDir) > 0 ? travel.Length() : 0;
    return std::min((distance - m_MinDirDist) / (m_MaxDistance - m_MinDistance), 1.0f);
}

void AnimationManager::SendHalfTaco()
{
    ThrowTaco(m_TriggerRot - Upwards);
    m_TVC->SetTextures();
}

void AnimationManager::ThrowTaco(float angle)
{
    // The flying tacos are used in turn, so that one can still be in the air when the next is
    // thrown.
    if (!InRange(m_SpriteHalfTaco, m_TacoAnimIndex))
        m_TacoAnimIndex = 0;
    TacoManager::Instance->SetFlyingTacoSprite(m_TacoAnimIndex);
    m_HalfTacoContainer[m_TacoAnimIndex]->SetRotation(angle);

    InputManager::Instance->CalcDebugVel();
    Animator& flight = *m_SpriteHalfTaco[m_TacoAnimIndex];
    flight.speed = std::max(m_MinAnimSpeed, InputManager::Instance->m_InputVelocity) * 0.5f;
    flight.Play("TacoFly");

    m_HideTaco = true;
    ++m_TacoAnimIndex;
}

void AnimationManager::Rotate(float angle)
{
    m_TacoContainer->SetRotation(angle);
}

void AnimationManager::ShowRoll()
{
    m_Animator->SetEnabled(true);
    // With speed 0 the animation stands still at the given point, so the finger and not the clock
    // moves it.
    m_Animator->speed = 0;
    m_Animator->Play("Roll", Clamp01(m_RollingValue));
    m_LastRollingValue = m_RollingValue;
    MovePointHolder();
}

void AnimationManager::MovePointHolder()
{
    // With the default stops of 0 and 1, a roll of 0.25 gives 0.75, three quarters of the way to
    // the flat position.
    const float flatness = std::clamp(1 - m_RollingValue, m_LerpStops.x, m_LerpStops.y) * m_LerpFactor;
    m_PointHolder->SetY(Lerp(m_DistMinMax.x, m_DistMinMax.y, flatness));
}

} // namespace zanto
