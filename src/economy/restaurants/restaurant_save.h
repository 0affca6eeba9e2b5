#pragma once

#include <string>

namespace zanto {

// The stored record of one restaurant: "level#end tick#storage#chef level#happiness", with end tick -1 while it sleeps.
struct RestaurantSave {
    std::string ToString(bool awake);
    // The sleeping form with the chosen fields put back to their starting values.
    std::string ToClearedDataString(bool clearRestLv, bool clearStorage, bool clearChefLv, bool clearChefHappy);
    void SetData(const std::string& value);
    short UpdateRestaurantLevel(bool addition);

    short restaurantLevel = 0;
    double storage = 0;
    bool validTime = false;
    int globalTickEndTime = 0;
    int chefLevel = 0;
    int chefHappiness = 0;
    std::string strData;
};

} // namespace zanto
