#pragma once

#include "engine/component.h"

#include <string_view>

namespace zanto {

// The one door to a label whose value changes before the eyes of the player.
class TextMeshAnimated : public Component {
public:
    void SetText(std::string_view text);

    Label* m_ThisText = nullptr;
};

} // namespace zanto
