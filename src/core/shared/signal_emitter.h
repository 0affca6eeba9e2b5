#pragma once

#include "core/shared/signal_manager.h"

namespace zanto {

// Raises one signal of the SignalManager; a button's handler.
class SignalEmitter : public Component {
public:
    void EmmitSignal() const;

    eSignalType m_SignalType = eSignalType::Void;
    eSignalTag m_SignalTag = eSignalTag::None;
    int m_IntSignal = -1;
    bool m_BoolSignal = false;
};

} // namespace zanto
