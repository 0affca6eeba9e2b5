#pragma once

#include "core/base/taco_base.h"
#include "ui/popups/popup_types.h"

namespace zanto {

// The base of every pop-up. A pop-up owns its content canvas; the frame behind it belongs to PopUpManager.
class BasePopup : public TacoBase {
public:
    // Hides the pop-up at once, without the closing animation of its layer.
    virtual void ForceQuit() { }
};

} // namespace zanto
