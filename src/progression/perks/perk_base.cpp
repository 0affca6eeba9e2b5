/*
 * Turns a perk's kind and amount into a call on PerkManager, where the totals are kept.
 * AssignToController picks the method that belongs to the kind, and OnBuy goes through it for two
 * kinds. Neither method remembers that a perk was applied, so a second call for an additive kind
 * adds its amount again.
 */
#include "progression/perks/perk_base.h"

#include "progression/perks/perk_manager.h"

namespace zanto {

void PerkBase::AssignToController(PerkManager& perks) const
{
    // The cast cuts towards zero: an amount of 2.9 counts as 2 and 0.5 adds nothing. Kinds that
    // need the fraction pass m_Amount itself.
    const int whole = static_cast<int>(m_Amount);
    using enum PerkKind;
    // clang-format off
    switch (m_TypeOfPerk) {
    case PerkFiestaPlus:         return perks.AddToFiestaBonus(m_Amount);
    case PerkGourmetPlus:        return perks.AddToGourmetBonus(whole);
    case PerkTacoStorm:          return perks.AddToTacoStorm(whole);
    case PerkPinataHaste:        return perks.AddToPinataHaste(m_Amount);
    // m_Amount plays no part here; the perk counts as one step, whatever its amount.
    case PerkBiggerPantry:       return perks.AddToBigPantry();
    case PerkCosmicGenerator:    return perks.AddToCosmicSeedMultiplier(m_Amount);
    case PerkSpaceExplorer:      return perks.AddToSpaceExplorer();
    case PerkChiliQuest:         return perks.AddToQuestChiliCoins(whole);
    case PerkChefManager:        return perks.AddToChefExtraLevel(whole);
    case PerkFreeRecipe:         return perks.AddToCarneOnStart();
    case PerkEmpireBonus:        return perks.AddToEmpireBonus(m_Amount);
    // Raises a flag instead of a sum, so a second perk of this kind changes nothing.
    case PerkNeighborBonus:      return perks.AddNeighborBonus();
    case PerkAfterHoursBonus:    return perks.AddToAfterHours(m_Amount);
    case PerkCheaperRestaurants: return perks.SubstractFromRestaurantCost(m_Amount);
    case PerkTacoDropPlus:       return perks.AddToTacoDropPlus(m_Amount);
    case PerkChiliCoinDrop:      return perks.AddChiliDrop();
    case PerkHappyChefs:         return perks.AddToChefHappiness(whole);
    case PerkLuckytopia:         return perks.AddToLuckytopia(m_Amount);
    case PerkFreeRestaurant:     return perks.AddToRestaurantOnStart();
    case PerkSunCityBonus:       return perks.AddToSunCityBonus(m_Amount);
    case PerkAchieverBonus:      return perks.AddAchieverBonus(m_Amount);
    case PerkCheaperRecipes:     return perks.SubstractFromCarneCost(m_Amount);
    case PerkFasterCombos:       return perks.AddFastCombos();
    case PerkSolarPowered:       return perks.AddToSolarPower(m_Amount);
    }
    // clang-format on
}

void PerkBase::OnBuy(PerkManager& perks) const
{
    // Both kinds raise their start counter by exactly one per call, however large m_Amount is.
    if (m_TypeOfPerk == PerkKind::PerkFreeRecipe || m_TypeOfPerk == PerkKind::PerkFreeRestaurant)
        AssignToController(perks);
}

} // namespace zanto
