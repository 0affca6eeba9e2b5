#pragma once

#include "engine/component.h"

#include <map>
#include <string>
#include <vector>

namespace zanto {

struct KeyframeAnim {
    // Appended to a person's prefix, this is the name of the frame's sprite.
    std::string m_FrameNumberID;
    float m_Duration = 0;
};

struct AnimationID {
    std::string m_AnimID;
    std::vector<KeyframeAnim> m_Frames;
};

// The named animations that all people share: the crowd, cooks, diners and the taco screen's visitors.
class CrowdPeopleAnimation : public Component, public Single<CrowdPeopleAnimation> {
public:
    // An unknown name logs an error and gives one standing frame.
    const AnimationID& GetAnimation(const std::string& id);

    std::vector<AnimationID> m_AnimationArray;

private:
    std::map<std::string, AnimationID> m_Animations;
};

} // namespace zanto
