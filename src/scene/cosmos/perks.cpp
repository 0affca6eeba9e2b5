// The table of perks.
#include "scene/cosmos/cosmos.h"

#include "core/save/save_data_utils.h"
#include "core/shared/sprite_resources.h"
#include "progression/perks/perk_manager.h"
#include "scene/kit/balance.h"

namespace zanto::scene {
namespace {

// Perks of which there are several are numbered.
void NumberSeries(std::vector<PerkBase>& perks)
{
    // The inner count stops just after the current entry. With kinds A, B, A the first A gets 1,
    // the last A gets 2, and B, being alone, keeps the count it had.
    for (auto perk = perks.begin(); perk != perks.end(); ++perk) {
        if (std::ranges::count(perks, perk->m_TypeOfPerk, &PerkBase::m_TypeOfPerk) > 1)
            perk->m_PerkCount = static_cast<int>(
                std::ranges::count(perks.begin(), perk + 1, perk->m_TypeOfPerk, &PerkBase::m_TypeOfPerk));
    }
}

} // namespace

void BuildPerks(Stage& stage)
{
    auto& manager = stage.Manager<PerkManager>("perks");
    SpriteResources& sprites = *SpriteResources::Instance;
    for (const Table& planet : Balance("perks").Tables("planets", SaveDataUtils::PlanetCount)) {
        const auto kind = ReadNamed<PerkKind>(planet, "perk");
        manager.m_Perks.push_back({.m_TypeOfPerk = kind,
                                   .m_PerkCost = planet.Float("cost", Positive),
                                   .m_Amount = planet.Has("amount") ? planet.Float("amount", {0, 1000}) : 0});
        // A sprite goes in per planet even when a kind repeats, so the list runs parallel to the
        // table's rows. MakePlanet looks it up by planet index, so this must have run before the
        // tree is built.
        sprites.m_PerkSprites.push_back(Sprite(fmt::format("space/perk-{}", Index(kind))));
    }
    // Waits for the whole table, since a later row can turn a single perk into a series.
    NumberSeries(manager.m_Perks);
    sprites.m_PerkMistery = Sprite("space/perk-mystery");
}

} // namespace zanto::scene
