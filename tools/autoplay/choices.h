#pragma once

#include <optional>
#include <vector>

// What a sensible player would do next. These only read the game.
namespace zanto::autoplay {

// A carne or a restaurant, and the level to bring it to; level 1 is its purchase.
struct Order {
    enum class Kind { Carne, Restaurant };

    int CurrentLevel() const;
    bool IsAffordable() const;

    Kind kind = Kind::Carne;
    int index = 0;
    int level = 0;
};

// What to spend the tacos in hand on; empty while it is better to save up. With `mayExpand` false, no new restaurant.
std::vector<Order> ShoppingList(bool mayExpand);
// Levels that cost next to nothing and are wanted for the quest, or for a medal.
std::optional<Order> LevelsForQuest();
std::optional<Order> LevelsForMedal();

// The restaurant that makes the most; there must be one.
int BestRestaurant();
// A sleeping one that is worth the walk or, with `any`, just a sleeping one: the nearest.
std::optional<int> RestaurantToWake(bool any);

std::optional<int> IngredientToUse();
std::optional<int> RelicToPlace();
std::optional<int> RelicToBuy();
std::optional<int> PlanetToBuy();
bool RitualPays();

} // namespace zanto::autoplay
