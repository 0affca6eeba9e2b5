/*
 * Runs one drop through a small state machine driven by OnFrame: flight, rest, blinking, fading,
 * then standby. AssignTimedBehaviours and AssignParabolaParameters must supply the timings before
 * AppearAt launches a drop, because the launch speed divides by the flight duration. m_ETA holds
 * the seconds spent in the current state, and Enter resets it at each change. ClickTaco pays out
 * according to the drop's type and ends the run early through SetToStandby, which frees the drop
 * for its pool.
 */
#include "economy/drops/taco_drop.h"

#include "core/base/stored_text.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/counters/tps_text_manager.h"
#include "economy/roll/taco_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/quests/quest_manager.h"

namespace zanto {
namespace {

// Types 0 to 2 are the tacos by worth, 3 is the rain's.
constexpr int HappinessType = 4;
constexpr int ChilicoinType = 5;

// The launch speed is worked out for an arc of this many seconds; any other ends with a snap.
constexpr float NominalFlight = 0.75f;

} // namespace

void TacoDrop::AssignTimedBehaviours(float idle, float blink, float interval, float disappear)
{
    m_TacoDropTimeIdle = idle;
    m_TacoDropTimeBlinking = blink;
    m_TacoBlinkingInterval = interval;
    m_TacoDropTimeDisappear = disappear;
}

void TacoDrop::AssignParabolaParameters(float horizontalDisplacement, float duration, float scaling, float target,
                                        Vec2 bottom)
{
    m_ParabolaHorizontalDisplacement = horizontalDisplacement;
    m_ParabolaDuration = duration;
    // Growth is capped at the flight time, since Fly stops updating the scale on landing: 1.2
    // seconds of scaling in a 0.75 second flight becomes 0.75.
    m_ScalingDuration = std::min(scaling, duration);
    m_TargetScale = target;
    m_MinMaxBottom = bottom;
}

void TacoDrop::AppearAt(Vec2 spawn, Node* parent, DropType type, int restaurant, bool rainTaco)
{
    m_Origin = spawn;
    m_Destination = {spawn.x + Random::Real(-m_ParabolaHorizontalDisplacement, m_ParabolaHorizontalDisplacement),
                     Random::Real(m_MinMaxBottom.x, m_MinMaxBottom.y)};
    // GetHeight computes origin + t * (speed + gravity * t), so this solves for the speed that
    // meets the destination. Falling from 100 to -50 in 0.75 seconds gives -200 + 375 = 175, and
    // at t = 0.75 the height is 100 + 0.75 * (175 - 375) = -50.
    m_Speed = (m_Destination.y - m_Origin.y) / m_ParabolaDuration - NominalFlight * m_Gravity;

    if (type == DropType::Happiness)
        m_TypeIdx = HappinessType;
    else if (type == DropType::Chilicoin)
        m_TypeIdx = ChilicoinType;
    else
        m_TypeIdx = rainTaco ? m_RainTacoValueIndx : Choose(GameData::Instance->m_TacoDropProbs);
    m_CurDropType = type;
    m_RestIdx = restaurant;

    m_Rekt->SetParent(*parent);
    m_Rekt->SetPosition(spawn);
    m_Rekt->SetScale(0);
    m_Image->SetEnabled(true);
    // Undoes the alpha left by an earlier fade, as the same image is reused.
    m_Image->color = Color::White();
    ShowSprite(false);
    m_Image->SetNaturalSize();

    m_isAlive = true;
    Enter(TacoStates::PARABOLA);
}

void TacoDrop::OnFrame(float dt)
{
    if (!m_isAlive)
        return;
    m_ETA += dt;
    if (m_State == TacoStates::PARABOLA) {
        Fly();
    } else if (m_State == TacoStates::IDLE) {
        if (m_ETA >= m_TacoDropTimeIdle)
            Enter(TacoStates::BLINKING);
    } else if (m_State == TacoStates::BLINKING) {
        Blink(dt);
    } else {
        m_Image->SetAlpha(GetAlpha());
        if (m_ETA >= m_TacoDropTimeDisappear)
            SetToStandby();
    }
}

void TacoDrop::Enter(TacoStates state)
{
    m_State = state;
    m_ETA = 0;
    m_ETABlink = 0;
    // The first flip in Blink shows the lit sprite, because the drop has been unlit since
    // AppearAt.
    m_BlinkBool = true;
}

void TacoDrop::Fly()
{
    m_Rekt->SetPosition({GetHorizontalDisplacement(), GetHeight()});
    m_Rekt->SetScale(GetSize());
    if (m_ETA >= m_ParabolaDuration) {
        m_Rekt->SetPosition(m_Destination);
        // Taps are accepted from landing on, through blinking and fading, until SetToStandby
        // disables the button.
        m_Button->SetEnabled(true);
        Enter(TacoStates::IDLE);
    }
}

void TacoDrop::Blink(float dt)
{
    m_ETABlink += dt;
    if (m_ETABlink > m_TacoBlinkingInterval) {
        m_ETABlink = 0;
        ShowSprite(m_BlinkBool);
        m_BlinkBool = !m_BlinkBool;
    }
    if (m_ETA >= m_TacoDropTimeBlinking) {
        // Ends on the unlit sprite wherever the blinking stopped, so the fade looks the same each
        // time.
        ShowSprite(false);
        Enter(TacoStates::DISAPPEARING);
    }
}

void TacoDrop::ShowSprite(bool lit)
{
    // Sprites lie in pairs, unlit then lit: type 3 uses entries 6 and 7, so the table needs twelve
    // entries for types 0 to 5.
    m_Image->sprite = SpriteResources::Instance->m_TacoDrop[2 * m_TypeIdx + (lit ? 1 : 0)];
}

void TacoDrop::SetToStandby()
{
    m_Image->SetEnabled(false);
    m_Button->SetEnabled(false);
    m_isAlive = false;
    m_State = TacoStates::IDLE;
}

void TacoDrop::ClickTaco()
{
    if (m_CurDropType == DropType::Happiness)
        CityBuilder::Instance->AddHappinessToRestaurant(1, m_RestIdx);
    else if (m_CurDropType == DropType::Chilicoin)
        GameData::Instance->AddPremiumCoins(1, false, m_Rekt->WorldPosition());
    else
        PayTacos();
    SetToStandby();
    m_Particles->Play();
}

void TacoDrop::PayTacos()
{
    GameData& game = *GameData::Instance;
    // Pays at least one taco, so a drop still gives something while production is tiny: 0.25 * 2 =
    // 0.5 becomes 1.
    m_TacosProduced = std::max(1.0, TacoManager::Instance->GetSlideBaseProduction() * game.m_TacoDropMults[m_TypeIdx]);
    game.AddTacos(m_TacosProduced, false);
    TPSTextManager::Instance->ActivateText(game.TacosReceived(m_TacosProduced), TPSTextManager::Tacos,
                                           m_Rekt->WorldPosition());

    QuestManager::Instance->UpdateQuestStatus(QuestType::CollectTacoDrop, 1);
    game.m_DropsCollectedThisReset = SaturatingAdd(game.m_DropsCollectedThisReset, 1);
    // The all-time count is added to this reset's, so the achievement sees their sum; happiness
    // and chilicoin drops are not counted here.
    AchievementManager::Instance->TryUnlockAchievement(
        AchievementType::COLLECT_TACODROPS,
        SaturatingAdd(game.m_DropsCollectedAllTime, game.m_DropsCollectedThisReset));
}

float TacoDrop::GetHorizontalDisplacement() const
{
    return Lerp(m_Origin.x, m_Destination.x, m_ETA / m_ParabolaDuration);
}

float TacoDrop::GetHeight() const
{
    return m_Origin.y + m_ETA * GetSpeed();
}

float TacoDrop::GetSpeed() const
{
    return m_Speed + m_Gravity * m_ETA;
}

float TacoDrop::GetSize() const
{
    return Lerp(0.0f, m_TargetScale, m_ETA / m_ScalingDuration);
}

float TacoDrop::GetAlpha() const
{
    return 1 - Clamp01(m_ETA / m_TacoDropTimeDisappear);
}

} // namespace zanto
