// The tablecloth, the showers and the flags around the plate.
#include "economy/sky/background_controller.h"
#include "economy/sky/background_particles_controller.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

// Sizes the idle and the active set alike, so each has a picture for every position in the other.
constexpr int Cloths = 4;

void BuildCloth(Node& parent)
{
    Image& cloth = parent.AddChild("cloth", FillParent).Add<Image>();
    // The image and the controller share one material: what the controller sets there is what its
    // `Paint` function draws from. A second material would cut the two apart.
    cloth.material = &cloth.GetNode().Add<Material>(&BackgroundController::Paint);

    // BuildPlate copies `BackgroundController::Instance` while it builds, so this controller has
    // to be there first.
    auto& controller = cloth.GetNode().Add<BackgroundController>();
    controller.m_Material = cloth.material;
    controller.m_IdleTextures = Sprites("backdrops/idle", Cloths);
    controller.m_ActivityTextures = Sprites("backdrops/active", Cloths);
    controller.m_GoodEffectTexture = Sprite("backdrops/good");
    controller.m_BadEffectTexture = Sprite("backdrops/bad");
    controller.m_TimeToTransition = 0.6f;
    controller.m_Tiling = 2;
    controller.m_TextureSpeeds = {0.03f, 0.045f};
}

void BuildSunburst(Node& parent)
{
    Node& node = parent.AddChild("sunburst");
    // The colour and the screen's size are read at each painting, so a change to the mesh's colour
    // shows without a rebuild. With no angle or hub given, PaintSpokes uses its defaults.
    node.Add<Mesh>([slice = Sprite("backdrops/sunburst")](Painter& painter, const Mesh& mesh, const Rect&) {
        PaintSpokes(painter, slice, mesh.color, Screen::Size());
    });
    Spin(node, 100);
}

// Things that fall from above the screen to below it.
ParticleSystem& MakeShower(Node& parent, std::string name, std::vector<Sprite> sprites, Spread size, Spread speed,
                           std::vector<Color> colors = {})
{
    // Measured with the slowest speed, so that even the slowest piece gets to the bottom band
    // before its life ends. Over 600 at speeds from 150 to 200, all live 4 seconds; the fastest
    // would cover 800 by then. The height is read once, at building.
    const float fall = (Screen::Size().y - Band::Bottom) / speed.from;
    return MakeParticles(parent, std::move(name),
                         {.sprites = std::move(sprites),
                          .colors = std::move(colors),
                          .life = {fall},
                          .size = size,
                          .speed = speed,
                          .direction = {265, 275},
                          .rotation = {0, 360},
                          .spin = {-140, 140},
                          .area = {Band::Width, 0},
                          .sway = 8,
                          .fadeOut = 0.05f,
                          .inAnyOrder = true},
                         {0, -24}, Anchor::Top);
}

void BuildShowers(Stage& stage, Node& parent)
{
    const Sprite taco("table/shower-taco");
    const Sprite confetti("table/confetti");
    const Sprite streamer("table/streamer");
    const Sprite marigold("table/marigold");

    auto& showers = stage.Manager<BackgroundParticlesController>("taco-showers");
    // Size and speed rise together to give depth: small, slow tacos look far away, big, fast ones
    // near.
    showers.m_TacoShower1 = &MakeShower(parent, "far-tacos", {taco}, {18, 24}, {110, 150});
    showers.m_TacoShower2 = &MakeShower(parent, "near-tacos", {taco}, {32, 42}, {190, 250});
    showers.m_TacoShower_ExtraEvent = &MakeShower(parent, "marigolds", {marigold}, {22, 30}, {150, 200});
    showers.m_TS1_MaxParticles = 8;
    showers.m_TS2_MaxParticles = 5;

    showers.m_Confetti1 = &MakeShower(parent, "confetti", {confetti}, {7, 11}, {90, 140}, FestiveColors);
    showers.m_Confetti2 = &MakeShower(parent, "sparks", {Sprite("table/spark")}, {7, 13}, {110, 160}, FestiveColors);
    showers.m_Confetti_MaxParticles = 14;

    // Confetti is listed twice, and pieces are picked in any order, so about two in three are
    // confetti and one is a streamer.
    showers.m_Fiesta1 =
        &MakeShower(parent, "fiesta-paper", {confetti, confetti, streamer}, {12, 24}, {130, 220}, FestiveColors);
    showers.m_Fiesta2 = &MakeShower(parent, "fiesta-sweets", Sprites("pinatas/sweet", 3), {16, 26}, {150, 240});
    showers.m_Fiesta3 = &MakeShower(
        parent, "fiesta-stars", {Sprite("table/star"), marigold, Sprite("table/shower-chili")}, {18, 30}, {150, 240});
    showers.m_Fiesta_MaxParticles = 26;
}

void BuildFlags(Node& parent)
{
    constexpr int Flags = 9;
    constexpr float Pitch = 37;
    constexpr float HalfSpan = 165;
    constexpr float Sag = 20;

    // Puts the string's ends 4 above the lower edge of the top bar.
    Node& bunting = parent.AddChild("bunting", {{0, 4 - Band::TopBar}, {}, Anchor::Top});
    const std::vector<Sprite> papers = Sprites("table/flag", 3);
    for (int i = 0; i < Flags; ++i) {
        // Where the flag hangs, as a share of half the span, with 0 in the middle. The nine run
        // from -0.9 to 0.9, as 4 * 37 / 165 is 0.897, so the outer ones stop short of the ends.
        const float share = (i - (Flags - 1) / 2.0f) * Pitch / HalfSpan;
        // The string is a parabola: 20 below its ends in the middle, and about 4 below them at the
        // outer flags.
        Node& peg = bunting.AddChild("peg", {{share * HalfSpan, Sag * (share * share - 1)}});
        // The angle comes from the parabola's slope, so each flag stands square to the string:
        // about 12 degrees at the outer ones, none in the middle. A change to the curve above must
        // be made here too.
        peg.SetRotation(std::atan(2 * Sag * share / HalfSpan) * RadToDeg);

        // Three papers and five colours repeat together only after 15 flags, so no two of the nine
        // are alike.
        Image& flag = MakePicture(peg, "flag", papers[i % papers.size()], {.at = {0, 2}, .pivot = {0.5f, 1}});
        flag.color =
            std::array{Palette::Turquoise, Palette::Cream, Palette::Rosa, Palette::Cactus, Palette::Violet}[i % 5];
        // The last term goes 0, 3, 1, 4, 2 and starts again, giving 1.9, 2.59, 2.13, 2.82 and
        // 2.36, so neighbours don't sway in step.
        Sway(flag.GetNode(), 3, 1.9f + 0.23f * static_cast<float>(i * 3 % 5));
    }
    MakePicture(bunting, "string", "table/string", {.at = {0, 2}, .pivot = {0.5f, 1}});
}

} // namespace

void BuildTacoBackdrop(Stage& stage, const TacoScreen& screen)
{
    // The cloth and the sunburst go into the decor, which the fiesta's wheel hides when it covers
    // the screen; the showers and flags are outside it and stay.
    BuildCloth(screen.decor.GetNode());
    BuildSunburst(screen.decor.GetNode());
    BuildShowers(stage, screen.table.AddChild("showers", FillParent));
    BuildFlags(screen.widgets);
}

void PaintSpokes(Painter& painter, Sprite slice, Color color, Vec2 area, float halfAngle, float hub)
{
    constexpr int Spokes = 12;
    // The outer end of a spoke is a straight edge, nearest to the centre at its middle. Dividing
    // by the cosine brings that middle out to the area's corners: 300 by 400 needs 250, so at 15
    // degrees the corners of a spoke lie at 258.8.
    const float edge = area.Length() / 2 / std::cos(halfAngle * DegToRad);
    // Half the spoke's width as a share of the picture's, so the picture isn't stretched. At 15
    // degrees, a picture of 200 by 300 gives 0.268 * 1.5 = 0.4 and is used from 0.1 to 0.9.
    const float halfWidth = std::tan(halfAngle * DegToRad) * slice.Size().y / slice.Size().x;

    std::vector<Vertex> vertices;
    std::vector<int> indexes;
    for (int i = 0; i < Spokes; ++i) {
        // The spokes are 2 * WholeSlice apart whatever `halfAngle` is, so a smaller angle leaves
        // gaps between them.
        const float middle = static_cast<float>(i) * 2 * WholeSlice;
        // The inner end comes first, then the outer. With a hub of 0 both inner corners fall on
        // the centre and the spoke is a plain triangle.
        for (const float reach : {hub / edge, 1.0f}) {
            for (const float side : {1.0f, -1.0f})
                vertices.push_back({Vec2::FromDegrees(middle + side * halfAngle) * edge * reach,
                                    {0.5f - side * halfWidth * reach, reach},
                                    color});
        }
        // Spoke i owns corners 4i to 4i + 3, inner pair first, and is cut into two triangles:
        // spoke 1 uses 4, 6, 7 and 4, 7, 5. The loops above must keep that order.
        indexes.insert(indexes.end(), {4 * i, 4 * i + 2, 4 * i + 3, 4 * i, 4 * i + 3, 4 * i + 1});
    }
    painter.Triangles(slice, vertices, indexes);
}

} // namespace zanto::scene
