#include "economy/crowd/crowd_people.h"

#include "core/base/taco_base.h"
#include "economy/crowd/crowd_get_sprite.h"
#include "economy/crowd/crowd_instantiator.h"
#include "economy/crowd/crowd_manager.h"
#include "engine/engine.h"
#include "ui/worlds/ui_display_controller.h"

#include <algorithm>

namespace zanto {
namespace {

constexpr float blinkInterval = 2.5f;
constexpr Spread minMaxSpeed{0.15f, 0.35f};
constexpr Spread TurnAroundTimes{1.5f, 4.5f};
constexpr Spread StateTimes{3, 10.5f};

constexpr std::string_view m_PeopleWithoutProtestAnim[] = {"P02_M01_", "P06_M01_", "P10_M01_", "P04_M02_", "P07_M02_",
                                                           "P01_M03_", "P05_M03_", "P08_M03_", "P10_M03_"};

float Between(Spread range)
{
    return Random::Real(range.from, range.to);
}

// Comes up 49 times in 100.
bool Whim()
{
    return Random::Int(0, 100) > 50;
}

} // namespace

// Joining a crowd

void CrowdPeople::InitializePerson()
{
    stateTime = Between(StateTimes);
    initialized = true;
}

void CrowdPeople::SetLimits(float min, float max)
{
    minWidth = min;
    maxWidth = max;
}

void CrowdPeople::SetPosition(float height)
{
    updatePos = {Random::Real(-maxWidth, maxWidth), height};
    GetNode().SetPosition(updatePos);
    GetNode().SetScale(CrowdManager::Instance->GetMultiplier());
}

void CrowdPeople::SetIDs(bool special, bool isLiving, int relicID)
{
    living = isLiving;
    isSpecial = special;
    isRelic = relicID != -1;
    spriteImage->SetEnabled(living);
    if (isRelic) {
        personID = relicID;
        animID = CrowdGetSprite::RelicPrefix(personID);
    } else if (isSpecial) {
        personID = TacoBase::Choose(CrowdManager::Instance->M_specialPersonSelectionProbs()) + 1;
        animID = CrowdGetSprite::SpecialPrefix(personID);
    } else {
        m_tempNormalPersonID = TacoBase::Choose(CrowdManager::Instance->M_normalPersonSelectionProbs()) + 1;
        personID = CrowdGetSprite::PersonOf(m_tempNormalPersonID);
        animID = CrowdGetSprite::NormalPrefix(m_tempNormalPersonID);
    }
}

void CrowdPeople::SetInitialSpeed()
{
    maxSpeed = Between(minMaxSpeed);
    SetSpeed(Whim());
    IdleOrWalk();
}

void CrowdPeople::AppearBecauseRelic()
{
    relicAppearing = true;
    relicFading = false;
}

void CrowdPeople::DisappearBecauseRelic()
{
    relicAppearing = false;
    relicFading = true;
}

// Transitions

void CrowdPeople::ToIdle()
{
    m_CurState = PeopleState::IDLE;
    turnAroundTime = Between(TurnAroundTimes);
    ETA_Idle = ETA_Blink = 0;
    SetAnimation("Idle");
}

void CrowdPeople::ToWalking()
{
    m_CurState = PeopleState::WALKING;
    ETA_Walk = 0;
    SetAnimation("Walk");
    SetSpeed(std::abs(updatePos.x) > minWidth ? updatePos.x < 0 : Whim());
}

void CrowdPeople::ToEating()
{
    m_CurState = PeopleState::EATING;
    SetAnimation("Eating");
}

void CrowdPeople::ToMessaged()
{
    m_CurState = PeopleState::MESSAGE;
    SetAnimation("Speaking");
}

void CrowdPeople::ToProtest()
{
    m_CurState = PeopleState::PROTEST;
    SetAnimation("Protesting");
}

void CrowdPeople::ToSpecial()
{
    m_CurState = PeopleState::SPECIAL;
    SetAnimation("Special");
}

void CrowdPeople::SetStateAfterMessage()
{
    if (Whim())
        ToWalking();
    else if (m_Controller->restAwake() && !Whim())
        ToEating();
    else
        ToIdle();
}

void CrowdPeople::IdleOrWalk()
{
    if (Whim())
        ToWalking();
    else
        ToIdle();
}

// Before an open restaurant, half of those who tire of what they do have a taco or show off.
bool CrowdPeople::TryToEat()
{
    if (!m_Controller->restAwake() || Whim())
        return false;
    if (isSpecial && Random::Coin())
        ToSpecial();
    else
        ToEating();
    return true;
}

bool CrowdPeople::CAN_PROTEST() const
{
    return !EATING() && std::ranges::count(m_PeopleWithoutProtestAnim, animID) == 0;
}

void CrowdPeople::SetSpeed(bool dir)
{
    lookRight = dir;
    speed = dir ? maxSpeed : -maxSpeed;
    SetDir();
}

void CrowdPeople::SetDir()
{
    const float scale = CrowdManager::Instance->GetMultiplier();
    GetNode().SetScale({lookRight ? scale : -scale, scale});
}

// Each frame

void CrowdPeople::OnFrame(float dt)
{
    if (!initialized || !living || UIDisplayController::Instance->IsTacoDisplayed())
        return;
    Fade(dt);
    switch (m_CurState) {
    case PeopleState::IDLE: Idle(dt); break;
    case PeopleState::WALKING: Walk(dt); break;
    case PeopleState::MESSAGE: Speak(dt); break;
    case PeopleState::EATING:
        if (anim.OnLastFrame())
            IdleOrWalk();
        break;
    case PeopleState::SPECIAL:
        if (anim.OnLastFrame())
            isSpecial ? IdleOrWalk() : ToEating();
        break;
    case PeopleState::PROTEST: break;
    }
    Animate(dt);
}

bool CrowdPeople::TiresOf(float& timer) const
{
    if (timer <= stateTime)
        return false;
    timer -= stateTime;
    return Whim();
}

void CrowdPeople::Idle(float dt)
{
    Blink(dt);
    ETA_Turn += dt;
    if (ETA_Turn > turnAroundTime) {
        ETA_Turn -= turnAroundTime;
        turnAroundTime = Between(TurnAroundTimes);
        SetSpeed(!lookRight);
    }
    ETA_Idle += dt;
    if (TiresOf(ETA_Idle) && !TryToEat())
        ToWalking();
}

void CrowdPeople::Walk(float dt)
{
    updatePos.x += speed;
    GetNode().SetPosition(updatePos);
    ETA_Walk += dt;
    if (TiresOf(ETA_Walk)) {
        if (!TryToEat())
            ToIdle();
        return;
    }
    const float outwards = lookRight ? updatePos.x : -updatePos.x;
    if (outwards > maxWidth || (outwards > minWidth && Random::Int(0, 100) == 0))
        ToIdle();
}

void CrowdPeople::Speak(float dt)
{
    if (!anim.IsPlaying("Speaking")) {
        Blink(dt);
    } else if (anim.OnLastFrame()) {
        ETA_Blink = 0;
        SetAnimation("Idle");
    }
}

void CrowdPeople::Blink(float dt)
{
    ETA_Blink += dt;
    if (ETA_Blink > blinkInterval) {
        ETA_Blink -= blinkInterval;
        SetAnimation("Blink");
    }
}

void CrowdPeople::Fade(float dt)
{
    if (!relicAppearing && !relicFading)
        return;
    const float alpha = Clamp01(spriteImage->color.a + (relicAppearing ? dt : -dt));
    spriteImage->SetAlpha(alpha);
    if (alpha == 0 || alpha == 1)
        relicAppearing = relicFading = false;
}

void CrowdPeople::SetAnimation(const std::string& animType)
{
    if (animType == "Special" && isSpecial)
        anim.Play(isRelic ? "RelicSpecial" : animID + animType);
    else
        anim.Play(animType);
    Draw();
}

void CrowdPeople::Animate(float dt)
{
    const FramePlayer::Step step = anim.Advance(dt);
    if (step == FramePlayer::Step::Wrapped && anim.IsPlaying("Blink"))
        SetAnimation("Idle");
    else if (step != FramePlayer::Step::Same)
        Draw();
}

void CrowdPeople::Draw()
{
    spriteImage->sprite = anim.Picture(animID);
    spriteImage->SetNaturalSize();
}

} // namespace zanto
