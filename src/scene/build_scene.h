#pragma once

namespace zanto {
class Scene;
}

namespace zanto::scene {

class Stage;

// Builds and wires the game's one scene.
void BuildScene(Scene& scene);

// The features, in the order they are built. Each is in the folder of its name.
void BuildCore(Stage& stage);
void BuildShell(Stage& stage);
void BuildTaco(Stage& stage);
void BuildCity(Stage& stage);
void BuildHut(Stage& stage);
void BuildInventory(Stage& stage);
void BuildEvents(Stage& stage);
void BuildStore(Stage& stage);
void BuildCosmos(Stage& stage);
void BuildTutorials(Stage& stage);

} // namespace zanto::scene
