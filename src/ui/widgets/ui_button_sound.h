#pragma once

#include "core/base/taco_base.h"

namespace zanto {

// Gives the button of its node a sound: one effect, or any of a group.
class UIButtonSound : public Component {
public:
    void Press();

    SFXID m_SFXID = SFXID::BtnClick0;
    SFXGroups m_SFXGroup = SFXGroups::ButtonClick;
    bool m_UseID = false;

protected:
    void OnFirstFrame() override;
};

} // namespace zanto
