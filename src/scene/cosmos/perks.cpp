#include "scene/cosmos/cosmos.h"

#include "core/shared/sprite_resources.h"
#include "progression/perks/perk_manager.h"

namespace zanto::scene {
namespace {

constexpr int PlanetCount = 38; // the flags in a save

PerkKind ReadKind(const Table& planet)
{
    const std::string name = planet.Text("perk");
    for (int kind = 0; kind <= Index(PerkKind::PerkSolarPowered); ++kind) {
        if (EnumName(static_cast<PerkKind>(kind)) == name)
            return static_cast<PerkKind>(kind);
    }
    planet.Reject("perk", "is not a kind of perk");
}

// Perks of which there are several are numbered.
void NumberSeries(std::vector<PerkBase>& perks)
{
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
    for (const Table& planet : Balance("perks").Tables("planets", PlanetCount)) {
        const PerkKind kind = ReadKind(planet);
        manager.m_Perks.push_back({.m_TypeOfPerk = kind,
                                   .m_PerkCost = planet.Float("cost", Positive),
                                   .m_Amount = planet.Has("amount") ? planet.Float("amount", {0, 1000}) : 0});
        sprites.m_PerkSprites.push_back(Sprite(fmt::format("space/perk-{}", Index(kind))));
    }
    NumberSeries(manager.m_Perks);
    sprites.m_PerkMistery = Sprite("space/perk-mystery");
}

} // namespace zanto::scene
