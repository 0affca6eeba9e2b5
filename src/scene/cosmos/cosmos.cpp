// The prestige cycle, from the ritual to the planets.
#include "scene/cosmos/cosmos.h"

#include "scene/build_scene.h"

namespace zanto::scene {

void BuildCosmos(Stage& stage)
{
    BuildPerks(stage);
    BuildSpace(stage);
    BuildRitual(stage);
    BuildCinematic(stage);
    BuildExpedition(stage);
}

} // namespace zanto::scene
