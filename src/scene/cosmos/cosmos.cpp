#include "scene/cosmos/cosmos.h"

#include "core/tweens/image_anim.h"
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

KitButton MakeAnswers(Node& popup, std::function<void()> back, std::string name, const Caption& caption)
{
    constexpr Vec2 Size{114, 44};
    MakeButton(
        popup, "back",
        {.at = {-61, 48}, .size = Size, .anchor = Anchor::Bottom, .look = Look::Violet, .label = {"Button", "back"}})
        .OnClick(std::move(back));
    return MakeButton(popup, std::move(name),
                      {.at = {61, 48}, .size = Size, .anchor = Anchor::Bottom, .label = caption});
}

const KitButton& CaptionInTwoLines(const KitButton& button, const Caption& verb, const Caption& object)
{
    const float width = button.node.Size().x - 16;
    MakeTitle(button.node, "verb", verb, {{0, 10}, {width, 22}}, 18);
    MakeTitle(button.node, "object", object, {{0, -7}, {width, 18}}, 14);
    return button;
}

ImageAnim& MakeFlame(Node& parent, std::string name, Vec2 at)
{
    const auto frames = Sprites("temple/fire", 6);
    Image& image = MakePicture(parent, std::move(name), frames[0], {.at = at, .pivot = {0.5f, 0.04f}});
    auto& flame = image.GetNode().Add<ImageAnim>();
    flame.m_Image = &image;
    flame.m_Animations = {ImageAnim::Frames({frames[0]}, 0), ImageAnim::Frames(frames, 0.09f, ImageAnim::Endless)};
    return flame;
}

Mesh& MakeScrollingTiles(Node& parent, std::string name, Sprite tile, const Place& place, std::function<Vec2()> offset)
{
    return parent.AddChild(std::move(name), place)
        .Add<Mesh>([tile, offset = std::move(offset)](Painter& painter, const Mesh& mesh, const Rect& rect) {
            painter.Tiled(tile, rect, tile.Size(), offset(), mesh.color);
        });
}

Clip& Follow(Clip& clip, std::function<void(float)> pose)
{
    return clip.Drive({{0, 0}, {clip.Length(), clip.Length()}}, std::move(pose));
}

float Wave(float seconds, float perSecond)
{
    return std::sin(2 * Pi * seconds * perSecond);
}

} // namespace zanto::scene
