// Keeps its node turning.
#pragma once

#include "engine/component.h"

namespace zanto {

class ParticleRotator : public Component {
public:
    float m_RotSpeed = 45; // degrees per second

protected:
    void OnFrame(float dt) override;
};

} // namespace zanto
