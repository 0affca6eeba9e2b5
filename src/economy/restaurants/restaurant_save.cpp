/*
 * Turns a restaurant's state into one line of fields separated by '#' and reads it back in the
 * same order. Sleep has no field of its own: it is written as end tick -1, which SetData turns
 * into validTime false.
 */
#include "economy/restaurants/restaurant_save.h"

#include "core/base/stored_text.h"

#include <fmt/format.h>

#include <utility>

namespace zanto {
namespace {

constexpr int Asleep = -1;

std::string Record(int level, int endTick, double storage, int chefLevel, int happiness)
{
    return fmt::format("{}#{}#{}#{}#{}", level, endTick, ToStoredText(storage), chefLevel, happiness);
}

} // namespace

std::string RestaurantSave::ToString(bool awake)
{
    strData = Record(restaurantLevel, awake ? globalTickEndTime : Asleep, storage, chefLevel, chefHappiness);
    return strData;
}

std::string RestaurantSave::ToClearedDataString(bool clearRestLv, bool clearStorage, bool clearChefLv,
                                                bool clearChefHappy)
{
    // The cleared values go into the text alone; the struct's own fields keep theirs.
    strData = Record(clearRestLv ? 1 : restaurantLevel, Asleep, clearStorage ? 0 : storage, clearChefLv ? 1 : chefLevel,
                     clearChefHappy ? 0 : chefHappiness);
    return strData;
}

void RestaurantSave::SetData(const std::string& value)
{
    strData = value;
    const StoredFields fields(value, '#');
    const int level = fields.Int(0);
    // A level that doesn't fit a short, such as 40000, becomes 0 instead of wrapping to a negative
    // number.
    restaurantLevel = std::in_range<short>(level) ? static_cast<short>(level) : short{0};
    globalTickEndTime = fields.Int(1);
    validTime = globalTickEndTime >= 0;
    storage = fields.Double(2);
    chefLevel = fields.Int(3);
    chefHappiness = fields.Int(4);
}

short RestaurantSave::UpdateRestaurantLevel(bool addition)
{
    return addition ? ++restaurantLevel : --restaurantLevel;
}

} // namespace zanto
