#pragma once

#include "engine/component.h"

namespace zanto {

// Marks the scene's sharing board. It can be found through `instance`, and has no behaviour of its own.
class UISocialShareBoardManager : public Component, public Single<UISocialShareBoardManager> { };

} // namespace zanto
