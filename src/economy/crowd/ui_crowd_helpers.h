#pragma once

#include "engine/component.h"

namespace zanto {

// Pins one of the pavement's markers to a fixed height.
class UICrowdHelpers : public Component {
public:
    float m_BaseHeight = 0;

protected:
    void OnCreate() override;
};

} // namespace zanto
