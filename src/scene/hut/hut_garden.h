#pragma once

#include "engine/component.h"

namespace zanto {
class ChozaAnimController;
}

namespace zanto::scene {

// The hut in its garden, with the guide beside it. It stands `groundHeight` above the bottom of the shortest screen.
ChozaAnimController& BuildHutGarden(Node& parent, float groundHeight);

} // namespace zanto::scene
