// The combo meter behind the plate.
#include "economy/roll/combo_manager.h"
#include "economy/roll/combo_part.h"
#include "economy/roll/combo_smooth_anim.h"
#include "economy/roll/combo_text.h"
#include "economy/roll/visual_combo.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

// Both the petals and the flames stand in rings of this many. It must stay even, because the ring
// is laid in two passes of every other place.
constexpr int Tongues = 16;
constexpr int FlameFrames = 6;

// Pictures that stand in a ring under the plate's rim.
std::vector<Image*> MakeRing(Node& parent, Sprite sprite, float alpha)
{
    // The distance from the centre to a picture's foot. The pivot is at the bottom middle, so a
    // picture grows outward from there and scaling it does not move its foot.
    constexpr float Foot = 112;
    std::vector<Image*> ring;
    for (int i = 0; i < Tongues; ++i) {
        // Every other one first, so that they interleave like petals.
        const int place = 2 * i % Tongues + 2 * i / Tongues;
        // The first half of the pictures takes the even places and the second half the odd ones: i
        // = 1 gives 2, i = 7 gives 14, i = 8 gives 1 and i = 9 gives 3. Place 3 stands at 67.5
        // degrees. The 90 added to the position puts place 0 at the top, where a picture needs no
        // turning.
        const float degrees = static_cast<float>(place) * 360 / Tongues;
        Image& picture =
            MakePicture(parent, "tongue", sprite, {.at = Vec2::FromDegrees(degrees + 90) * Foot, .pivot = {0.5f, 0}});
        picture.GetNode().SetRotation(degrees);
        // The even places, which are made first and lie beneath, are larger, so their tips show
        // between the smaller ones in front.
        picture.GetNode().SetScale(place % 2 == 0 ? 1.08f : 0.9f);
        picture.SetAlpha(alpha);
        ring.push_back(&picture);
    }
    return ring;
}

// Each flame goes through its frames once in the clip, out of step with its neighbours.
std::vector<Image*> AddFire(Node& parent, std::string_view name, Clip& flicker)
{
    const std::vector<Sprite> frames = Sprites(name, FlameFrames);
    // The flames start fully transparent, while the petals are made opaque, so only the marigold
    // shows at first.
    const std::vector<Image*> ring = MakeRing(parent, frames.front(), 0);
    for (int i = 0; i < Tongues; ++i) {
        auto& flame = ring[i]->GetNode().Add<ComboPart>();
        flame.m_Renderer = ring[i];
        flame.m_Sprites = frames;
        // The frame runs evenly from 0 to 6 over the clip, and the remainder brings the final 6
        // back to 0, so the loop closes without a jump. Neighbours in the ring are 8 apart in i,
        // which makes their leads differ by 20, or 2 frames: flame 0 starts at frame 0, and flame
        // 8 beside it at frame 2.
        flicker.Drive({{0, 0}, {flicker.Length(), FlameFrames, Ease::Linear}}, [&flame, lead = i * 5 / 2](float frame) {
            flame.ChangeSpriteTo((static_cast<int>(frame) + lead) % FlameFrames);
        });
    }
    return ring;
}

Image& MakeSpokes(Node& parent)
{
    // Being constexpr, it can be used in the painting function below, which captures nothing.
    constexpr float HalfAngle = 5.5f;
    Image& rays = MakePicture(parent, "rays", "backdrops/ray");
    // The material paints the spokes by the size of the screen and ignores the picture's own
    // rectangle, so resizing this node does not change how far they reach.
    rays.material =
        &rays.GetNode().Add<Material>([](Painter& painter, const Material&, const Image& image, const Rect&) {
            PaintSpokes(painter, image.sprite, image.color, Screen::Size(), HalfAngle);
        });
    rays.SetAlpha(0);
    return rays;
}

// A marigold opens behind the plate as the meter fills; higher levels turn it into fire, then into a white-hot sun.
void BuildBlaze(Node& meter, VisualCombo& visual)
{
    // The rays are made before the ring so that they lie behind it.
    Image& rays = MakeSpokes(meter);
    Node& ring = meter.AddChild("ring");
    visual.m_RaysPivot = &rays.GetNode();
    visual.m_Anim = &meter.Add<Animator>();
    // The clip has to exist before the fires are made, because AddFire adds its flames to it. The
    // ring's scale starts and ends at 1, so the loop has no visible seam.
    Clip& flicker = visual.m_Anim->AddClip("Flicker", 0.5f)
                        .Scale(ring, {{0, 1}, {0.25f, 1.025f, Ease::InOut}, {0.5f, 1, Ease::InOut}})
                        .Loop();

    visual.m_Combo1Sprites = MakeRing(ring, Sprite("table/petal"), 1);
    visual.m_Combo2Sprites = AddFire(ring, "table/flame", flicker);
    visual.m_Combo3Sprites = AddFire(ring, "table/white-flame", flicker);
    // The rays join the third level's pictures so that they are handled together with the white
    // flames. That list is therefore one longer than the ring, with the rays last.
    visual.m_Combo3Sprites.push_back(&rays);
    visual.m_Anim->Play("Flicker");
}

// It pops up above the belt and stays there while the combo lasts. A fiesta shows its own.
ComboText& MakeMultiplier(Node& parent, const ComboManager& combo)
{
    // Two nodes share the work: the spot is what gets placed, and the label inside it is what
    // pops, turns and is hidden. Keeping them apart lets the animation run without disturbing the
    // position.
    Node& spot = parent.AddChild("combo");
    Label& label = MakeTitle(spot, "multiplier", {}, {{}, {110, 70}}, 50, Palette::Maize);
    label.GetNode().SetActive(false);

    auto& text = spot.Add<ComboText>();
    text.m_TextObj = &label;
    text.m_Transform = &spot;
    text.m_MinX = -26;
    text.m_MaxX = 26;
    // Heights are measured from the middle of the screen, so half its height is subtracted to
    // start at the bottom edge, and the bands are then added. Together with the limits in x this
    // leaves a box 52 wide and 6 high.
    text.m_MinY = -Screen::Size().y / 2 + Band::Bottom + Band::Belt + 24;
    text.m_MaxY = text.m_MinY + 6;
    text.m_Anim = &spot.Add<Animator>();
    text.m_Anim->AddClip("Pop", 1.2f)
        .Show(label.GetNode(), {{0, true}})
        .Scale(label.GetNode(), {{0, 0.2f}, {0.3f, 1.1f, Ease::Back}, {0.9f, 1.1f}, {1.2f, 0.8f, Ease::InOut}})
        .Rotate(label.GetNode(), {{0, -25}, {0.6f, 10, Ease::Elastic}});
    // Its pop shows it; this puts it away as soon as the combo falls or a fiesta begins.
    EveryFrame(spot, [&label, &combo] {
        if (!combo.ShowsMultiplier())
            label.GetNode().SetActive(false);
    });
    return text;
}

void ReadTables(const Table& table, ComboManager::LevelTable& full, ComboManager::LevelTable& decay,
                ComboManager::LevelTable& afterFall)
{
    ReadInto(full, table, "full", Positive);
    ReadInto(decay, table, "decay", Positive);
    ReadInto(afterFall, table, "after_fall", Positive);
    // Looks for the first neighbours where the left is not smaller than the right. 10, 20, 30
    // passes, while 10, 20, 20 is rejected, so equal steps are refused as well as falling ones.
    if (std::ranges::adjacent_find(full, std::greater_equal{}) != full.end())
        table.Reject("full", "must rise from level to level");
}

} // namespace

void BuildCombo(Stage& stage, const TacoScreen& screen)
{
    auto& combo = stage.Manager<ComboManager>("combo");
    const Table balance = Balance("taco");
    // The ordinary and the fast combo have the same three tables in separate sections, so both go
    // through the same reading and the same check.
    ReadTables(balance.Sub("combo"), combo.m_FullRequirements, combo.m_DecrementPerLevel, combo.m_DowngradeStackValues);
    ReadTables(balance.Sub("fast_combo"), combo.m_FullRequirementsSpecial, combo.m_DecrementPerLevelSpecial,
               combo.m_DowngradeStackValuesSpecial);

    Node& meter = screen.decor.GetNode().AddChild("blaze");
    // The blaze starts at half size, which puts the feet of the ring 56 from the centre instead of
    // 112. The smoothing component gets this same node to work on.
    meter.SetScale(0.5f);
    combo.m_SmoothAnim = &meter.Add<ComboSmoothAnim>();
    combo.m_SmoothAnim->m_ComboAnim = &meter;
    combo.m_VisualCombo = &meter.Add<VisualCombo>();
    BuildBlaze(meter, *combo.m_VisualCombo);

    // The multiplier is not placed under the meter, so the meter's scale does not shrink it. The
    // combo is passed by reference because it is asked every frame whether the text may show.
    combo.m_ComboText = &MakeMultiplier(screen.widgets, combo);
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
