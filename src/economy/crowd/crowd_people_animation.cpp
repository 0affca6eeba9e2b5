#include "economy/crowd/crowd_people_animation.h"

#include "engine/engine.h"

namespace zanto {

const AnimationID& CrowdPeopleAnimation::GetAnimation(const std::string& id)
{
    // Filled at first use, since others may ask while the scene is still being created.
    if (m_Animations.empty()) {
        for (const AnimationID& animation : m_AnimationArray)
            m_Animations.emplace(animation.m_AnimID, animation);
    }
    const auto [found, isUnknown] = m_Animations.try_emplace(id);
    if (isUnknown) {
        Log::Error("People have no animation \"{}\"", id);
        found->second = {id, {{"idle0", 1}}};
    }
    return found->second;
}

} // namespace zanto
