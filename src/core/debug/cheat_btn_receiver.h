#pragma once

#include "engine/component.h"

namespace zanto {

// Short cuts to the cosmic screens, for the buttons of the debug panel.
class CheatBtnReceiver : public Component {
public:
    void Handle_OnClick_Space();
    void Handle_OnClick_Ritual();
    void Handle_OnClick_Seeds();
};

} // namespace zanto
