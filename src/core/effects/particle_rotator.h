#pragma once

#include "engine/component.h"

namespace zanto {

// Keeps its node turning.
class ParticleRotator : public Component {
public:
    float m_RotSpeed = 45; // degrees per second

protected:
    void OnFrame(float dt) override;
};

} // namespace zanto
