/*
 * Formats the store keys that contain a number, in plain decimal without padding: restaurant 7
 * gives V2_R7, not V2_R07.
 */
#include "core/save/save_keys.h"

#include <fmt/format.h>

namespace zanto::SaveKey {

std::string RestaurantRecord(int restaurant)
{
    return fmt::format("V2_R{}", restaurant);
}

std::string RestaurantPrestige(int restaurant)
{
    return fmt::format("V2_R{}PRESTIGE", restaurant);
}

std::string BonusSlotRecord(int slot, int restaurant)
{
    return fmt::format("V2_BonusSlot{}{}", slot, restaurant);
}

std::string AchievementRecord(int achievement)
{
    return fmt::format("V2_ACHV_{}", achievement);
}

} // namespace zanto::SaveKey
