#pragma once

#include "core/base/singleton_as_component.h"

namespace zanto {

enum class eSignalTag { None, Btn_ShowSpace, Btn_ShowRitual, Btn_DoSpaceReset, MAX };
enum class eSignalType { Void, Int, Bool };

using Delegate_VoidSignal = Event<eSignalTag>;
using Delegate_IntSignal = Event<eSignalTag, int>;
using Delegate_BoolSignal = Event<eSignalTag, bool>;
using Delegate_SimpleEvent = Event<>;

// A hub of tagged signals, through which a button reaches a screen that it holds no reference to.
class SignalManager : public SingletonAsComponent<SignalManager> {
public:
    static inline Delegate_VoidSignal OnSignalEmission_Void;
    static inline Delegate_IntSignal OnSignalEmission_Int;
    static inline Delegate_BoolSignal OnSignalEmission_Bool;

    static void EmmitSignal_Void(eSignalTag tag) { OnSignalEmission_Void.Raise(tag); }
    static void EmmiSignal_Int(eSignalTag tag, int value) { OnSignalEmission_Int.Raise(tag, value); }
    static void EmmiSignal_Bool(eSignalTag tag, bool value) { OnSignalEmission_Bool.Raise(tag, value); }
};

} // namespace zanto
