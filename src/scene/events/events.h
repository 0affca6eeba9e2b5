#pragma once

namespace zanto {
class ZantaSuertePopup;
}

namespace zanto::scene {

class Stage;

// The pieces of BuildEvents.
void BuildJars(Stage& stage);
ZantaSuertePopup& BuildEventResult(Stage& stage);

} // namespace zanto::scene
