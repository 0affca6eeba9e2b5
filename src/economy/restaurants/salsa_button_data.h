#pragma once

#include "engine/component.h"

namespace zanto {

// Names the pieces of one slot button of the kitchen.
class SalsaButtonData : public Component {
public:
    Image* m_Highlight = nullptr;
    Node* m_RectTransform = nullptr;
    Image* m_ButtonImage = nullptr;
};

} // namespace zanto
