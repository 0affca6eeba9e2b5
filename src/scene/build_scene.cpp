/*
 * Runs the feature builders one after another on a single Stage, and its wiring once they are
 * through.
 */
#include "scene/build_scene.h"

#include "scene/stage.h"

namespace zanto::scene {

void BuildScene(Scene& scene)
{
    Stage stage(scene);
    for (const auto build : {BuildCore, BuildShell, BuildTaco, BuildCity, BuildHut, BuildInventory, BuildEvents,
                             BuildStore, BuildCosmos, BuildTutorials})
        build(stage);
    stage.RunWiring();
}

} // namespace zanto::scene
