#include "economy/crowd/frame_player.h"

#include "economy/crowd/crowd_get_sprite.h"
#include "economy/crowd/crowd_people_animation.h"
#include "engine/engine.h"

namespace zanto {

void FramePlayer::Play(const std::string& name, int firstFrame)
{
    anim = &CrowdPeopleAnimation::Instance->GetAnimation(name);
    idx = firstFrame % FrameCount();
    ETA_Anim = 0;
}

void FramePlayer::JumpToRandomFrame()
{
    idx = Random::Int(0, FrameCount());
}

FramePlayer::Step FramePlayer::Advance(float dt)
{
    if (!anim)
        return Step::Same;
    ETA_Anim += dt;
    const float duration = anim->m_Frames[idx].m_Duration;
    if (ETA_Anim <= duration)
        return Step::Same;
    ETA_Anim -= duration;
    idx = (idx + 1) % FrameCount();
    return idx == 0 ? Step::Wrapped : Step::Next;
}

Sprite FramePlayer::Picture(const std::string& prefix) const
{
    return anim ? CrowdGetSprite::Instance->GetSprite(prefix + anim->m_Frames[idx].m_FrameNumberID) : Sprite{};
}

bool FramePlayer::IsPlaying(const std::string& name) const
{
    return anim && anim->m_AnimID == name;
}

bool FramePlayer::OnLastFrame() const
{
    return idx == FrameCount() - 1;
}

int FramePlayer::FrameCount() const
{
    return anim ? static_cast<int>(anim->m_Frames.size()) : 1;
}

} // namespace zanto
