#pragma once

#include "economy/crowd/frame_player.h"
#include "engine/component.h"

#include <string>

namespace zanto {

class CrowdInstantiator;

// One person of a crowd, who walks, waits, eats, speaks, protests and celebrates.
class CrowdPeople : public Component {
public:
    enum class PeopleState { IDLE, WALKING, EATING, MESSAGE, PROTEST, SPECIAL };

    // Joining a crowd
    void InitializePerson();
    // Half-widths of the band in which people like to stay and of the band that they never leave.
    void SetLimits(float min, float max);
    void SetPosition(float height);
    void SetIDs(bool special, bool isLiving, int relicID);
    void SetInitialSpeed();
    void AppearBecauseRelic();
    void DisappearBecauseRelic();

    // Behaviour
    void ToIdle();
    void ToWalking();
    void ToEating();
    void ToMessaged();
    void ToProtest();
    void ToSpecial();
    void SetStateAfterMessage();
    void SetAnimation(const std::string& animType);
    // True faces right.
    void SetSpeed(bool dir);
    void SetDir();

    // Queries
    bool EATING() const { return m_CurState == PeopleState::EATING; }
    bool SPEAKING() const { return m_CurState == PeopleState::MESSAGE; }
    bool PROTESTING() const { return m_CurState == PeopleState::PROTEST; }
    bool SPECIAL_ANIM() const { return m_CurState == PeopleState::SPECIAL; }
    bool CAN_PROTEST() const;
    bool GetDirection() const { return lookRight; }
    bool IsShown() const { return living; }
    bool IsSpecial() const { return isSpecial; }
    bool IS_RELIC() const { return isRelic; }
    int ID() const { return personID; }
    int NormalPersonID() const { return m_tempNormalPersonID; }
    int SpecialPersonID() const { return isSpecial ? personID : 0; }

    CrowdInstantiator* m_Controller = nullptr;
    Image* spriteImage = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    void Idle(float dt);
    void Walk(float dt);
    void Speak(float dt);
    void Blink(float dt);
    void Fade(float dt);
    void Animate(float dt);
    void Draw();
    bool TiresOf(float& timer) const;
    bool TryToEat();
    void IdleOrWalk();

    bool initialized = false;
    bool living = false;
    bool isSpecial = false;
    bool isRelic = false;
    int personID = 0;
    int m_tempNormalPersonID = 0;
    std::string animID;
    FramePlayer anim;

    PeopleState m_CurState = PeopleState::IDLE;
    bool lookRight = true;
    float maxSpeed = 0;
    // Units per frame, not per second.
    float speed = 0;
    float stateTime = 0;
    float turnAroundTime = 0;
    float ETA_Walk = 0;
    float ETA_Idle = 0;
    float ETA_Blink = 0;
    float ETA_Turn = 0;
    Vec2 updatePos{};
    float minWidth = 0;
    float maxWidth = 0;

    bool relicAppearing = false;
    bool relicFading = false;
};

} // namespace zanto
