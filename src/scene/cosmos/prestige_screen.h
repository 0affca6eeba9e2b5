#pragma once

namespace zanto {
class Node;
class PrestigeBarrelPopup;
} // namespace zanto

namespace zanto::scene {

class Stage;

// The content of the store's prestige screen, 300 wide and as high as it needs, with the barrel's pop-up.
Node& BuildPrestigeScreen(Stage& stage, Node& parent);
PrestigeBarrelPopup& BuildBarrelPopup(Stage& stage);

} // namespace zanto::scene
