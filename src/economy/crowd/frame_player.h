#pragma once

#include "engine/component.h"

#include <string>

namespace zanto {

struct AnimationID;

// Steps through one of the people's named animations.
class FramePlayer {
public:
    enum class Step { Same, Next, Wrapped };

    // A first frame beyond the animation's end wraps around.
    void Play(const std::string& name, int firstFrame = 0);
    void JumpToRandomFrame();
    Step Advance(float dt);

    // The current frame of the person with that sprite prefix.
    Sprite Picture(const std::string& prefix) const;
    bool IsPlaying(const std::string& name) const;
    bool OnLastFrame() const;
    int Frame() const { return idx; }

private:
    int FrameCount() const;

    const AnimationID* anim = nullptr;
    int idx = 0;
    float ETA_Anim = 0;
};

} // namespace zanto
