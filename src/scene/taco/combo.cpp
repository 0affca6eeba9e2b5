#include "economy/roll/combo_manager.h"
#include "economy/roll/combo_smooth_anim.h"
#include "economy/roll/combo_text.h"
#include "economy/roll/visual_combo.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {

namespace {

constexpr int Tongues = 16;
constexpr int Rays = 12;

// A ring of pictures that stand on a circle about the parent's centre.
std::vector<Image*> AddRing(Node& parent, std::string_view sprite, int count, float radius, float turn, float alpha)
{
    std::vector<Image*> ring;
    for (int i = 0; i < count; ++i) {
        const float degrees = (float(i) + turn) * 360 / float(count);
        Image& picture =
            MakePicture(parent, "tongue", sprite, {.at = Vec2::FromDegrees(degrees + 90) * radius, .pivot = {0.5f, 0}});
        picture.GetNode().SetRotation(degrees);
        picture.SetAlpha(alpha);
        ring.push_back(&picture);
    }
    return ring;
}

void Append(std::vector<Image*>& set, const std::vector<Image*>& more)
{
    set.insert(set.end(), more.begin(), more.end());
}

// A marigold opens behind the plate as the meter fills; higher levels turn it into fire, then into starfire.
void AddBlaze(Node& meter, VisualCombo& visual)
{
    constexpr float Foot = 98;
    visual.m_RaysPivot = &meter.AddChild("rays");
    Node& outer = meter.AddChild("outer");
    Node& inner = meter.AddChild("inner");

    visual.m_Combo1Sprites = AddRing(outer, "table/petal", Tongues, Foot, 0, 1);
    Append(visual.m_Combo1Sprites, AddRing(inner, "table/petal", Tongues, Foot, 0.5f, 1));
    visual.m_Combo2Sprites = AddRing(outer, "table/flame", Tongues, Foot, 0, 0);
    Append(visual.m_Combo2Sprites, AddRing(inner, "table/flame", Tongues, Foot, 0.5f, 0));
    visual.m_Combo3Sprites = AddRing(*visual.m_RaysPivot, "table/ray", Rays, 0, 0, 0);
    Append(visual.m_Combo3Sprites, AddRing(outer, "table/star-flame", Tongues, Foot, 0, 0));
    Append(visual.m_Combo3Sprites, AddRing(inner, "table/flame", Tongues, Foot, 0.5f, 0));
    visual.m_RaysPivot->SetScale(2.3f);

    visual.m_Anim = &meter.Add<Animator>();
    visual.m_Anim->AddClip("Flicker", 0.7f)
        .Scale(outer, {{0, 0.9f}, {0.35f, 0.96f, Ease::InOut}, {0.7f, 0.9f, Ease::InOut}})
        .Scale(inner, {{0, 0.8f}, {0.35f, 0.75f, Ease::InOut}, {0.7f, 0.8f, Ease::InOut}})
        .Rotate(outer, {{0, -1.5f}, {0.35f, 1.5f, Ease::InOut}, {0.7f, -1.5f, Ease::InOut}})
        .Loop();
    visual.m_Anim->Play("Flicker");
}

ComboText& AddMultiplier(Node& parent)
{
    Node& spot = parent.AddChild("combo");
    Label& label = MakeTitle(spot, "multiplier", {}, {{}, {110, 70}}, 50, Palette::Maize);
    label.GetNode().SetActive(false);

    auto& text = spot.Add<ComboText>();
    text.m_TextObj = &label;
    text.m_Transform = &spot;
    text.m_MinX = -105;
    text.m_MaxX = 105;
    text.m_MinY = -122;
    text.m_MaxY = -100;
    text.m_Anim = &spot.Add<Animator>();
    text.m_Anim->AddClip("Pop", 1.5f)
        .Show(label.GetNode(), {{0, true}, {1.5f, false}})
        .Scale(label.GetNode(), {{0, 0.2f}, {0.3f, 1, Ease::Back}, {1.25f, 1}, {1.5f, 0, Ease::In}})
        .Rotate(label.GetNode(), {{0, -25}, {0.6f, 10, Ease::Elastic}});
    return text;
}

void ReadTables(const Table& table, ComboManager::LevelTable& full, ComboManager::LevelTable& decay,
                ComboManager::LevelTable& afterFall)
{
    ReadInto(full, table, "full");
    ReadInto(decay, table, "decay");
    ReadInto(afterFall, table, "after_fall");
    if (std::ranges::adjacent_find(full, std::greater_equal{}) != full.end())
        table.Reject("full", "must rise from level to level");
}

} // namespace

void BuildCombo(Stage& stage, const TacoScreen& screen)
{
    auto& combo = stage.Manager<ComboManager>("combo");
    const Table tuning = Balance("taco");
    ReadTables(tuning.Sub("combo"), combo.m_FullRequirements, combo.m_DecrementPerLevel, combo.m_DowngradeStackValues);
    ReadTables(tuning.Sub("fast_combo"), combo.m_FullRequirementsSpecial, combo.m_DecrementPerLevelSpecial,
               combo.m_DowngradeStackValuesSpecial);

    Node& meter = screen.backdrop.AddChild("blaze");
    meter.SetScale(0.5f);
    combo.m_SmoothAnim = &meter.Add<ComboSmoothAnim>();
    combo.m_SmoothAnim->m_ComboAnim = &meter;
    combo.m_VisualCombo = &meter.Add<VisualCombo>();
    AddBlaze(meter, *combo.m_VisualCombo);

    combo.m_ComboText = &AddMultiplier(screen.widgets);
    combo.m_ComboParticles = &MakeParticles(screen.table, "combo-burst",
                                            {.sprites = {Sprite("table/spark"), Sprite("table/confetti")},
                                             .colors = FestiveColors,
                                             .burst = 60,
                                             .life = {0.7f, 1.1f},
                                             .size = {10, 22},
                                             .speed = {520, 860},
                                             .spin = {-300, 300},
                                             .drag = 3});
}

} // namespace zanto::scene
