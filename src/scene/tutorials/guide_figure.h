#pragma once

#include "core/base/taco_base.h"
#include "engine/node.h"

#include <string>
#include <vector>

namespace zanto {
class GuideAnimController;
class ManoTap;
} // namespace zanto

// The axolotl guide and the pointing hands, for every screen that shows them.
namespace zanto::scene {

// The natural size of all the guide's pictures. He stands on the bottom edge; his apron begins 70 above it.
inline constexpr Vec2 GuideSize{170, 180};

// One round of a mood's pictures.
std::vector<Sprite> GuideFrames(BAnimID id);

// The guide, acting a mood for ever. Without a size he takes his natural one.
Image& MakeGuide(Node& parent, std::string name, Place place, BAnimID mood);

// Teaches a controller all his moods, and registers their pictures.
void SetUpGuideMoods(GuideAnimController& controller);

// A hidden hand with its fingertip at `tip`; ManoTap::Display starts it.
ManoTap& MakeTapHand(Node& parent, std::string name, Vec2 tip = {});

// The picture of a hand alone, with its pivot on the fingertip.
Image& MakeHandImage(Node& parent, std::string name, Vec2 tip = {});

} // namespace zanto::scene
