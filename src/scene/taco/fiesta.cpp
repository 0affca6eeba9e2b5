#include "core/shared/sprite_resources.h"
#include "core/tweens/image_anim.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/fiesta/rotate_fiesta_controller.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {

namespace {

constexpr int Levels = 3;

// Each picture is one slice of the wheel, with the hub at the middle of its bottom edge.
void PaintWheel(Painter& painter, const Material& material)
{
    constexpr int Slices = 12;
    constexpr float HalfAngle = 180.0f / Slices;
    // Far enough to cover the screen's corners at any angle.
    const float reach = Band::Width / 2 * std::hypot(material.GetFloat("_W"), material.GetFloat("_H"));
    const float edge = reach / std::cos(HalfAngle * DegToRad);
    const Color color = Color::White().WithAlpha(material.GetFloat("_Alpha"));

    for (const char* layer : {"_ColorTex2", "_MainTex", "_ColorTex1"}) {
        const Sprite slice = material.GetTexture(layer);
        const float halfWidth = std::tan(HalfAngle * DegToRad) * slice.Size().y / slice.Size().x;
        std::vector<Vertex> vertices{{{}, {0.5f, 0}, color}};
        std::vector<int> indexes;
        for (int i = 0; i < Slices; ++i) {
            vertices.push_back({Vec2::FromDegrees(float(2 * i + 1) * HalfAngle) * edge, {0.5f - halfWidth, 1}, color});
            vertices.push_back({Vec2::FromDegrees(float(2 * i - 1) * HalfAngle) * edge, {0.5f + halfWidth, 1}, color});
            indexes.insert(indexes.end(), {0, 2 * i + 1, 2 * i + 2});
        }
        painter.Triangles(slice, vertices, indexes);
    }
}

RotateFiestaController& AddWheel(Node& parent)
{
    Node& node = parent.AddChild("fiesta-wheel");
    Material& material = node.Add<Material>();
    Mesh& mesh =
        node.Add<Mesh>([&material](Painter& painter, const Mesh&, const Rect&) { PaintWheel(painter, material); });
    mesh.SetEnabled(false);

    auto& wheel = node.Add<RotateFiestaController>();
    wheel.m_Mat = &material;
    wheel.m_MeshRenderers = {&mesh};
    wheel._FiestaBGsColor = Sprites("backdrops/fiesta-ground", Levels);
    wheel._Textures = Sprites("backdrops/fiesta-pattern", Levels);
    wheel._FiestaDetailsColors = Sprites("backdrops/fiesta-details", Levels);
    wheel.m_rotationSpeed = -24;
    return wheel;
}

// The time left burns down like a fuse.
void AddBar(Node& belt, FiestaManager& fiesta)
{
    fiesta.m_FiestaGroup = &MakeGroup(belt, "fiesta");
    fiesta.m_FiestaGroup->alpha = 0;
    Node& group = fiesta.m_FiestaGroup->GetNode();

    Node& bar = MakePicture(group, "bar", "table/bar", {{32, 0}, {232, 22}}).GetNode();
    fiesta.m_FiestaBarHolder = &bar;
    fiesta.m_FiestaBarFiller = &MakePicture(bar, "fill", "table/fill-fiesta");

    Image& spark = MakePicture(bar, "spark", "table/fuse-0");
    fiesta.m_FillerFXRectT = &spark.GetNode();
    fiesta.m_FillerFXAnim = &spark.GetNode().Add<ImageAnim>();
    fiesta.m_FillerFXAnim->m_Image = &spark;
    fiesta.m_FillerFXAnim->m_Animations = {ImageAnim::Frames(Sprites("table/fuse", 3), 0.07f, ImageAnim::Endless)};

    fiesta.m_FiestaMultiplier = &MakePicture(group, "rosette", "table/rosette-0", {{-118, 12}});
    Node& rosette = fiesta.m_FiestaMultiplier->GetNode();
    fiesta.m_FiestaMultiplierText = &MakeTitle(rosette, "multiplier", {}, {{0, 1}, {56, 36}}, 26);
    Pulse(rosette, 0.1f, 0.45f);
}

} // namespace

void BuildFiesta(Stage& stage, const TacoScreen& screen, CanvasGroup& beltButtons)
{
    auto& fiesta = stage.Manager<FiestaManager>("fiesta");
    const Table tuning = Balance("pinatas").Sub("fiesta");
    fiesta.m_FiestaDuration = tuning.Float("seconds", Positive);
    ReadInto(fiesta.m_ComboValues, tuning, "multipliers");
    SpriteResources::Instance->m_FiestaMultipliers =
        Sprites("table/rosette", static_cast<int>(fiesta.m_ComboValues.size()));

    fiesta.m_RotateFiestaController = &AddWheel(screen.backdrop);
    fiesta.m_TacoButtonsGroup = &beltButtons;
    AddBar(*beltButtons.GetNode().Parent(), fiesta);
}

} // namespace zanto::scene
