/*
 * Spins three jars round the middle, tests each throw against them and breaks them open.
 * ResetValues starts a round, and OnFrame then turns the frame at full speed until
 * CalculateRotations finds a hit. From there ETA_Slowdown counts the seconds in which the wheel
 * brakes; when it reaches m_TimeToSlowDown the hit jar opens with the prize, and the other two
 * follow shortly after. AssignSprites has to supply the icons before the jars open, since they are
 * read only at that moment.
 */
#include "progression/events/jarron_manager.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/jarron_visual.h"

namespace zanto {
namespace {

constexpr float FullTurn = 360;
constexpr float MissedScale = 2.0f / 3;
constexpr Color MissedTint{0.5f, 0.5f, 0.5f};
constexpr float OthersBurstAfter = 0.5f;

// Green, white, red: hit in this order in three events running, they earn an achievement.
constexpr std::array LuckySequence{0, 2, 1};

} // namespace

void JarronManager::AssignSprites(Sprite prize, Sprite other1, Sprite other2)
{
    m_JarronPrize = prize;
    m_OtherPrize1 = other1;
    m_OtherPrize2 = other2;
}

void JarronManager::ResetValues()
{
    // Undoes what StartSlowdown and TurnOffJarron left on the jars of the last round: hidden
    // parts, shrunken medallions and grey tints.
    for (JarronVisual* jar : m_JarronesVisuals) {
        jar->SetEnable(true);
        jar->m_Anim->Play("Idle");
        jar->m_JarronTrail->SetEnabled(true);
        jar->m_Medallion->GetNode().SetActive(false);
        jar->m_Prize->color = jar->m_Medallion->color = Color::White();
        jar->m_Medallion->GetNode().SetScale(1);
    }
    m_JarronHit = false;
    m_JarronOver = false;
    ETA_Slowdown = 0;
    m_IsActive = true;
    m_Hint->alpha = 1;
    m_Canvas->SetEnabled(true);
    // A turn of nothing keeps the frame's angle but sets the jars upright again.
    Turn(0);
}

void JarronManager::Clear()
{
    for (JarronVisual* jar : m_JarronesVisuals) {
        jar->SetEnable(false);
        jar->m_Medallion->GetNode().SetActive(false);
        jar->m_JarronTrail->SetEnabled(false);
    }
    m_IsActive = false;
    m_Canvas->SetEnabled(false);
}

void JarronManager::OnFrame(float dt)
{
    // Once the wheel has stopped, this also keeps the reveal below from running a second time.
    if (!m_IsActive || m_JarronOver)
        return;
    for (JarronVisual* jar : m_JarronesVisuals)
        jar->FakeUpdate(dt);
    if (m_JarronHit) {
        ETA_Slowdown += dt;
        m_Hint->alpha = Clamp01(1 - ETA_Slowdown / m_TimeToSlowDown);
    }
    // Before a hit ETA_Slowdown stays 0, so the wheel turns at full speed without end.
    if (ETA_Slowdown < m_TimeToSlowDown) {
        Turn(dt * LerpRotSpeed());
        return;
    }
    m_JarronOver = true;
    TurnOffWinJarron(m_WinJarron);
    // TerminateJarrones tells the winner from the others by m_WinJarron, so that index must still
    // hold when the delay is over.
    After(OthersBurstAfter, [this] { TerminateJarrones(); });
}

float JarronManager::LerpRotSpeed() const
{
    // With a speed of 90 and a slowdown of 2 seconds, 0.5 seconds after the hit give 67.5 degrees
    // a second. OnFrame asks only while the ratio is below 1, so the speed does not turn negative.
    return Lerp(m_RotSpeed, 0.0f, ETA_Slowdown / m_TimeToSlowDown);
}

// The jars stay upright on their turning frame.
void JarronManager::Turn(float degrees)
{
    const float angle = Repeat(t_JarronRotator->Rotation() + degrees, FullTurn);
    t_JarronRotator->SetRotation(angle);
    for (JarronVisual* jar : m_JarronesVisuals)
        jar->GetNode().SetRotation(-angle);
}

bool JarronManager::CalculateRotations()
{
    // One hit settles the round: later throws return false here and draw no puff.
    if (m_JarronHit)
        return false;
    const float tortilla = Repeat(t_Tortilla->Rotation(), FullTurn);
    for (int idx = 0; idx < JarCount; ++idx) {
        // The jars stand 120 degrees apart in index order. The sum may pass 360, as in 300 + 240 =
        // 540, which CalculateHit wraps. If two windows overlapped, the lower index would win.
        if (CalculateHit(t_JarronRotator->Rotation() + FullTurn / JarCount * static_cast<float>(idx), tortilla)) {
            AdvanceSequence(idx);
            StartSlowdown(idx);
            return true;
        }
    }
    if (m_IsActive)
        ShowMiss(tortilla);
    return false;
}

// A throw at angle 0 flies straight up, through the circle's top. The puff shares the turning frame's parent.
void JarronManager::ShowMiss(float tortillaAngle)
{
    if (!m_MissPuff)
        return;
    Node& puff = m_MissPuff->GetNode();
    puff.SetPosition(t_JarronRotator->Position() + Vec2::FromDegrees(90 + tortillaAngle) * m_Orbit);
    puff.SetRotation(tortillaAngle);
    m_MissPuff->Play();
}

bool JarronManager::CalculateHit(float jarAngle, float tortAngle) const
{
    // The signed shortest way between the angles, so that the seam at 360 does not matter. Jar 350
    // and tortilla 10: 10 - 350 + 180 = -160, wrapped to 200, less 180 is 20 degrees apart. A
    // tolerance of 50 accepts less than 25 to either side, so this is a hit; exactly 25 would
    // miss.
    const float apart = Repeat(tortAngle - jarAngle + FullTurn / 2, FullTurn) - FullTurn / 2;
    return std::abs(apart) < m_angleTolerance / 2;
}

void JarronManager::AdvanceSequence(int idx) const
{
    const int before = SaveDataManager::Instance->GetJarronesKey();
    // The saved key is the number of right hits so far. From 1, jar 2 matches LuckySequence[1] and
    // saves 2; jar 1 then saves 3 and unlocks the achievement. A finished 3 lies outside the
    // array, so the range test must come first, and the next hit saves 0.
    const int after = InRange(LuckySequence, before) && LuckySequence[before] == idx ? before + 1 : 0;
    SaveDataManager::Instance->SaveJarronesKey(after);
    if (after == std::ssize(LuckySequence))
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::ZANTA_SUERTE_GREEN_WHITE_RED, 0);
}

void JarronManager::StartSlowdown(int idx)
{
    m_JarronHit = true;
    m_WinJarron = idx;
    JarronVisual* hit = m_JarronesVisuals[idx];
    for (JarronVisual* jar : m_JarronesVisuals) {
        jar->m_JarronTrail->SetEnabled(false);
        jar->m_Fire.image->SetEnabled(false);
        if (jar != hit) {
            // The medallions are still inactive here; the smaller size and grey tint show only
            // when TurnOffJarron reveals them.
            jar->m_Medallion->GetNode().SetScale(MissedScale);
            jar->m_Prize->color = jar->m_Medallion->color = MissedTint;
        }
    }
    hit->m_Particles->Play();
    hit->m_Anim->Play("Hit");
}

void JarronManager::TurnOffWinJarron(int idx)
{
    JarronVisual& jar = *m_JarronesVisuals[idx];
    jar.GetNode().SetSiblingIndex(0); // its rays shine behind the other jars
    jar.m_SpecialParticles->Play();
    TurnOffJarron(idx, m_JarronPrize);
}

void JarronManager::TurnOffJarron(int idx, Sprite icon)
{
    JarronVisual& jar = *m_JarronesVisuals[idx];
    // Clay, fire and smoke vanish under the burst of shards, and the medallion takes their place.
    jar.SetEnable(false);
    jar.m_Particles->Play();
    jar.m_Prize->sprite = icon;
    jar.m_Medallion->GetNode().SetActive(true);
    jar.m_Anim->Play(idx == m_WinJarron ? "Win" : "Reveal");
}

void JarronManager::TerminateJarrones()
{
    Sprite icon = m_OtherPrize1;
    for (int idx = 0; idx < JarCount; ++idx) {
        // The exchange hands out the first icon once and the second from then on. If jar 1 won,
        // jar 0 gets m_OtherPrize1 and jar 2 gets m_OtherPrize2.
        if (idx != m_WinJarron)
            TurnOffJarron(idx, std::exchange(icon, m_OtherPrize2));
    }
}

} // namespace zanto
