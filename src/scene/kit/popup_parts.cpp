/*
 * Builds the recurring pieces of a pop-up as children of a node that the caller supplies, and
 * hands back references to the parts that a caller fills or wires up. The answer buttons go
 * through one helper, which keeps them at the same height above the bottom edge. Depths are given
 * as positive distances from the top and turned into negative offsets here. Pictures that bob hang
 * from a node of their own, so that the rays behind them stay still.
 */
#include "scene/kit/popup_parts.h"

namespace zanto::scene {
namespace {

KitButton MakeAnswer(Node& popup, std::string name, const Caption& caption, float x, float width, Look look)
{
    return MakeButton(popup, std::move(name),
                      {.at = {x, 44},
                       .size = {width, 42},
                       .anchor = Anchor::Bottom,
                       .look = look,
                       .label = caption,
                       .labelled = true,
                       .textSize = 16});
}

} // namespace

KitButton MakeOnlyAnswer(Node& popup, std::string name, const Caption& caption)
{
    return MakeAnswer(popup, std::move(name), caption, 0, 140, Look::Go);
}

KitButton MakeRefusal(Node& popup, std::string name, const Caption& caption)
{
    // With the acceptance at 62 this leaves a gap of 8: the refusal covers -120 to -4 and the
    // acceptance 4 to 120.
    return MakeAnswer(popup, std::move(name), caption, -62, 116, Look::Violet);
}

KitButton MakeAcceptance(Node& popup, std::string name, const Caption& caption, Look look)
{
    return MakeAnswer(popup, std::move(name), caption, 62, 116, look);
}

Image& MakeShowpiece(Node& popup, Sprite picture, float depth, float size)
{
    // Made before the stand so that the rays lie behind the picture. They are half as large again:
    // a picture of 80 gets rays of 120.
    MakeRays(popup, "rays", Palette::Maize, {{0, -depth}, Vec2{size, size} * 1.5f, Anchor::Top});
    Node& stand = popup.AddChild("stand", {.at = {0, -depth}, .anchor = Anchor::Top});
    // The stand moves, not the picture, which leaves the picture's own position free for the
    // caller.
    Bob(stand);
    return MakePicture(stand, "picture", picture, {.size = {size, size}});
}

Label& MakeMessage(Node& popup, std::string name, const Caption& caption, float from, float to, float size)
{
    // The text is centred between the two depths: from 40 to 100 it sits at -70 and is 60 high.
    return MakeText(popup, std::move(name), caption, {{0, -(from + to) / 2}, {236, to - from}, Anchor::Top}, size);
}

Label& MakeAside(Node& popup, Sprite picture, float depth)
{
    // The picture ends at -58 and the text begins at -48, which leaves 10 between them.
    MakePicture(popup, "picture", picture, {{-88, -depth}, {60, 60}, Anchor::Top});
    return MakeText(popup, "message", {}, {{36, -depth}, {168, 72}, Anchor::Top}, 15, Palette::Plum, Align::Left);
}

Showcase MakeShowcase(Node& parent, Vec2 at)
{
    Node& node = parent.AddChild("showcase", {at});
    MakeRays(node, "rays", Palette::Maize, {{}, {150, 150}});
    ParticleSystem& sparks = MakeParticles(node, "sparks",
                                           {.sprites = {Sprite("table/spark")},
                                            .colors = {Palette::Maize, Palette::Orange, Palette::Rosa},
                                            .rate = 10,
                                            .burst = 12,
                                            .life = {0.7f, 1.2f},
                                            .size = {8, 16},
                                            .speed = {90, 190},
                                            .drag = 1.6f,
                                            .endScale = 0.3f});
    Node& mount = node.AddChild("mount");
    Bob(mount);
    // The picture goes back by reference, so a caller can put another prize in place of this first
    // one.
    return {node, MakePicture(mount, "picture", "pinatas/prize-1", {{}, {100, 100}}), sparks};
}

} // namespace zanto::scene
