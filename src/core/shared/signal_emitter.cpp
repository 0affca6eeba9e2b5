/*
 * Raises the SignalManager event that the component's type selects, with its tag and, except for
 * Void, the matching value.
 */
#include "core/shared/signal_emitter.h"

namespace zanto {

void SignalEmitter::EmmitSignal() const
{
    switch (m_SignalType) {
    case eSignalType::Void: SignalManager::EmmitSignal_Void(m_SignalTag); break;
    case eSignalType::Int: SignalManager::EmmiSignal_Int(m_SignalTag, m_IntSignal); break;
    case eSignalType::Bool: SignalManager::EmmiSignal_Bool(m_SignalTag, m_BoolSignal); break;
    }
}

} // namespace zanto
