#pragma once

#include "engine/component.h"

#include <string>

namespace zanto {

struct AnimationID;

// A place in one of the people's looping key-frame animations.
class PersonFlipbook {
public:
    // Keeps the frame number, wrapped into the new animation.
    void Open(const std::string& animation);
    void Rewind();
    void TurnToRandomFrame();
    // True when the frame has changed.
    bool Advance(float dt);
    Sprite Picture(const std::string& person) const;

private:
    int FrameCount() const;

    const AnimationID* anim = nullptr;
    int idx = 0;
    float ETA_Anim = 0;
};

} // namespace zanto
