#pragma once

#include "scene/kit/kit.h"

// What pop-ups have in common: answers along the bottom, a picture above a text, a prize on show.
namespace zanto::scene {

// The buttons along a pop-up's bottom edge: one in the middle, or a refusal on the left and an acceptance on the right.
KitButton MakeOnlyAnswer(Node& popup, std::string name, const Caption& caption);
KitButton MakeRefusal(Node& popup, std::string name, const Caption& caption);
KitButton MakeAcceptance(Node& popup, std::string name, const Caption& caption, Look look = Look::Go);

// A picture in front of turning rays, `depth` below the top edge.
Image& MakeShowpiece(Node& popup, Sprite picture, float depth, float size);
// A text as wide as the pop-up, between two depths below the top edge.
Label& MakeMessage(Node& popup, std::string name, const Caption& caption, float from, float to, float size = 15);
// A picture on the left with a text beside it, for the smallest pop-ups. Answers the text.
Label& MakeAside(Node& popup, Sprite picture, float depth);

// A prize's picture in front of turning rays, with sparks that come when they are played.
struct Showcase {
    Node& node;
    Image& picture;
    ParticleSystem& sparks;
};
Showcase MakeShowcase(Node& parent, Vec2 at);

} // namespace zanto::scene
