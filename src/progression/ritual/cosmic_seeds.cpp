/*
 * Computes a ritual's seed yield and formats it for display, reading the game's state and the
 * perks at each call, so the screens and the final grant share one formula.
 */
#include "progression/ritual/cosmic_seeds.h"

#include "core/state/game_data.h"
#include "progression/perks/perk_manager.h"

namespace zanto {

double RitualYield()
{
    return GameData::Instance->m_PlanetSeedCalculated * PerkManager::Instance->m_CosmicSeedsMultiplier;
}

std::string SeedIcon()
{
    const bool doubled = GameData::Instance->m_TalismanPlanetSeedActivated;
    return TacoBase::GetInlineStr(doubled ? InlineGraphID::SEEDDOUBLE : InlineGraphID::SEED);
}

// Only the icon tells of the doubling; the number is shown as passed in.
std::string SeedText(double seeds)
{
    return SeedIcon() + TacoBase::To4DFormat(seeds);
}

std::string StatueSeedText()
{
    return SeedIcon() + TacoBase::GetStringColorized(TacoBase::To4DFormat(RitualYield()), DorvoColor::MUSTARD);
}

} // namespace zanto
