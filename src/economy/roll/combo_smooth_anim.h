#pragma once

#include "engine/component.h"

namespace zanto {

// Eases the combo's halo between half size, where the plate hides it, and full size.
class ComboSmoothAnim : public Component {
public:
    // From 0 for an empty meter to 1 for a full one.
    void UpdateTargetScale(float share);

    Node* m_ComboAnim = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    float m_TargetScale = 0.5f;
};

} // namespace zanto
