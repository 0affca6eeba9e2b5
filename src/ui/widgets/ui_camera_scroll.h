#pragma once

#include "engine/component.h"

namespace zanto {

enum class MoveType { HORIZONTAL, VERTICAL };

// Moves its node against a scrolled target along one axis, and with a reference along the other.
class UICameraScroll : public Component {
public:
    MoveType m_MoveType = MoveType::HORIZONTAL;
    Node* m_Target = nullptr;
    Node* m_ReferenceForStaticAxis = nullptr;
    Vec2 m_Offset;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;
};

} // namespace zanto
