#pragma once

#include "engine/base/enums.h"

namespace zanto {

class PerkManager;

// What a perk does. The value is also the key of its title, description and icon.
enum class PerkKind {
    PerkFiestaPlus,
    PerkGourmetPlus,
    PerkTacoStorm,
    PerkPinataHaste,
    PerkBiggerPantry,
    PerkCosmicGenerator,
    PerkSpaceExplorer,
    PerkChiliQuest,
    PerkChefManager,
    PerkFreeRecipe,
    PerkEmpireBonus,
    PerkNeighborBonus,
    PerkAfterHoursBonus,
    PerkCheaperRestaurants,
    PerkTacoDropPlus,
    PerkChiliCoinDrop,
    PerkHappyChefs,
    PerkLuckytopia,
    PerkFreeRestaurant,
    PerkSunCityBonus,
    PerkAchieverBonus,
    PerkCheaperRecipes,
    PerkFasterCombos,
    PerkSolarPowered,
};
constexpr auto NamesOf(PerkKind)
{
    using enum PerkKind;
    return std::to_array<MemberName<PerkKind>>({{PerkFiestaPlus, "PerkFiestaPlus"},
                                                {PerkGourmetPlus, "PerkGourmetPlus"},
                                                {PerkTacoStorm, "PerkTacoStorm"},
                                                {PerkPinataHaste, "PerkPinataHaste"},
                                                {PerkBiggerPantry, "PerkBiggerPantry"},
                                                {PerkCosmicGenerator, "PerkCosmicGenerator"},
                                                {PerkSpaceExplorer, "PerkSpaceExplorer"},
                                                {PerkChiliQuest, "PerkChiliQuest"},
                                                {PerkChefManager, "PerkChefManager"},
                                                {PerkFreeRecipe, "PerkFreeRecipe"},
                                                {PerkEmpireBonus, "PerkEmpireBonus"},
                                                {PerkNeighborBonus, "PerkNeighborBonus"},
                                                {PerkAfterHoursBonus, "PerkAfterHoursBonus"},
                                                {PerkCheaperRestaurants, "PerkCheaperRestaurants"},
                                                {PerkTacoDropPlus, "PerkTacoDropPlus"},
                                                {PerkChiliCoinDrop, "PerkChiliCoinDrop"},
                                                {PerkHappyChefs, "PerkHappyChefs"},
                                                {PerkLuckytopia, "PerkLuckytopia"},
                                                {PerkFreeRestaurant, "PerkFreeRestaurant"},
                                                {PerkSunCityBonus, "PerkSunCityBonus"},
                                                {PerkAchieverBonus, "PerkAchieverBonus"},
                                                {PerkCheaperRecipes, "PerkCheaperRecipes"},
                                                {PerkFasterCombos, "PerkFasterCombos"},
                                                {PerkSolarPowered, "PerkSolarPowered"}});
}

// The permanent upgrade that one planet carries.
struct PerkBase {
    PerkKind m_TypeOfPerk = PerkKind::PerkFiestaPlus;
    float m_PerkCost = 0; // cosmic seeds
    float m_Amount = 0;   // truncated by the kinds that count in whole numbers
    int m_PerkCount = 0;  // place in a series ("Solar Power 2"); 0 for a perk that stands alone

    void AssignToController(PerkManager& perks) const;
    // Hands out one more free carne or restaurant; the other kinds have nothing to give outright.
    void OnBuy(PerkManager& perks) const;
};

} // namespace zanto
