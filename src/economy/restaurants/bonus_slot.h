#pragma once

#include "core/base/taco_base.h"

#include <string>

namespace zanto {

// One of a restaurant's three slots for an ingredient or a relic, and its stored text:
// "unlocked#status#type#content#bonus#amount#end tick".
struct BonusSlot {
    std::string ToString();
    void SetData(const std::string& value);
    // Empties the slot; it stays bought.
    void Clear();

    bool Holds(SlotType type, SlotStatus status) const { return m_CurType == type && m_UseStatus == status; }

    bool m_IsUnlocked = false;
    SlotStatus m_UseStatus = SlotStatus::Inactive;
    SlotType m_CurType = SlotType::None;
    int m_ContentID = 0;
    // On hold: the duration. Running: the end tick. Paused in a sleeping restaurant: the ticks left.
    int globalTickEndTime = -1;
    double m_Bonus = 0;
    int m_Amount = 0;
    std::string strData;
};

} // namespace zanto
