#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <string_view>

namespace zanto {

// The default sound of a button, and the buttons that stay silent because their feature makes its own noise.
class ButtonAssigner : public Component {
public:
    static constexpr std::array<std::string_view, 2> m_InvalidNames{"PinataButtonLeft", "PinataButtonRight"};

    SFXGroups m_SFXGroup = SFXGroups::ButtonClick;
    SFXID m_SFXID = SFXID::BtnClick0;
    bool m_UseID = false;
    bool m_OverwriteValues = false;
};

} // namespace zanto
