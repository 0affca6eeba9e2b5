/*
 * Turns a slot into one line of text joined with '#' and back, with both directions relying on the
 * same field order. Reading keeps the contents only for a bought slot with an accepted pairing of
 * type and status, and otherwise falls back to defaults.
 */
#include "economy/restaurants/bonus_slot.h"

#include "core/base/stored_text.h"
#include "engine/engine.h"

namespace zanto {
namespace {

// Bonuses are single-precision values, but a late city's taco bonus outgrows that range.
double ParseBonus(std::string_view text)
{
    const std::optional<float> bonus = TryParseFloat(text);
    // Widening keeps the single-precision value: "0.10" reads as about 0.1000000015, while 1e39
    // does not fit a float and is read as a double.
    return bonus ? *bonus : ParseDouble(text);
}

} // namespace

std::string BonusSlot::ToString()
{
    strData = fmt::format("{}#{}#{}#{}#{}#{}#{}", m_IsUnlocked ? 1 : 0, Index(m_UseStatus), Index(m_CurType),
                          m_ContentID, ToFixed(m_Bonus, 2), m_Amount, globalTickEndTime);
    return strData;
}

void BonusSlot::SetData(const std::string& value)
{
    const StoredFields fields(value, '#');
    const bool unlocked = fields.Int(0) == 1;
    m_UseStatus = static_cast<SlotStatus>(fields.Int(1));
    m_CurType = static_cast<SlotType>(fields.Int(2));
    m_ContentID = fields.Int(3);
    m_Bonus = ParseBonus(fields.Text(4));
    m_Amount = fields.Int(5);
    globalTickEndTime = fields.Int(6);

    const bool holdsAnItem = Holds(SlotType::Ingredient, SlotStatus::Active)
        || Holds(SlotType::Ingredient, SlotStatus::Hold) || Holds(SlotType::Relic, SlotStatus::Hold);
    if (!unlocked || !holdsAnItem)
        *this = {};
    // The reset above also cleared this flag, so a bought slot gets it back.
    m_IsUnlocked = unlocked;
    strData = value;
}

void BonusSlot::Clear()
{
    m_UseStatus = SlotStatus::Inactive;
    m_CurType = SlotType::None;
    // -1 here, yet 0 after SetData resets a slot, so type and status tell an empty slot, not this
    // ID.
    m_ContentID = -1;
    globalTickEndTime = -1;
    m_Bonus = -1;
    m_Amount = -1;
}

} // namespace zanto
