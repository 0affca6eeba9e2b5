// The hut, its garden and the guide beside it.
#include "scene/hut/hut_garden.h"

#include "core/tweens/image_anim.h"
#include "core/tweens/rect_marshmallow.h"
#include "core/tweens/rect_move.h"
#include "core/tweens/rect_scale.h"
#include "progression/quests/choza_anim_controller.h"
#include "progression/quests/quest_manager.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/tutorials/guide_figure.h"

namespace zanto::scene {
namespace {

using Hut = ChozaAnimController;
using Step = RecTMarshmallow::SAnimGoal;
using Animation = RecTMarshmallow::SAnimation;

// One step of a joint's animation. The position is measured from the joint's resting place, so an
// empty one means back to rest. Fields not named here keep their defaults, such as the starting
// scale that BuildHouse sets by hand for the piñata.
Step To(Vec2 position, Vec2 scale, float seconds)
{
    return {.m_MoveTo = position, .m_ScaleTo = scale, .m_Duration = seconds};
}

Animation Once(std::vector<Step> steps)
{
    return {"", false, 0, std::move(steps)};
}

// The values are given by position, so this and Once depend on the order of the fields in
// SAnimation.
Animation Looped(std::vector<Step> steps)
{
    return {"", true, SequenceAnimator::Endless, std::move(steps)};
}

// A point at `at` that moves and squashes everything hung from it.
RecTMarshmallow& MakeJoint(Node& parent, std::string name, Vec2 at, std::vector<Animation> animations)
{
    // Two nodes: the outer one holds the place and the inner one is moved and scaled. That is why
    // a step to {} brings any part back to rest, wherever it stands. Parts hung from the returned
    // component's node follow the inner one.
    Node& node = parent.AddChild(std::move(name), {at}).AddChild("joint");
    auto& joint = node.Add<RecTMarshmallow>();
    joint.m_RectTransformMove = &node.Add<RecTMove>();
    joint.m_RectTransformScale = &node.Add<RecTScale>();
    joint.m_Animations = std::move(animations);
    return joint;
}

// Idle, shaking and puffing. The looser a part sits, the more it rattles and the higher it jumps.
RecTMarshmallow& MakePart(Hut& hut, Node& parent, std::string name, Vec2 at, float loose)
{
    // The shake reaches 1 + 2 * loose to each side and the jump 22 * loose: the chimney at 1.4
    // swings 3.8 and jumps 30.8, while the walls at 0 swing 1 and only squash in place.
    RecTMarshmallow& part = MakeJoint(
        parent, std::move(name), at,
        {Looped({To({0, loose}, {0.995f, 1.012f}, 1.1f), To({}, {1, 1}, 1.1f)}),
         Looped({To({-1 - 2 * loose, 4 * loose}, {0.97f, 1.04f}, 0.1f), To({1 + 2 * loose, 0}, {1.03f, 0.97f}, 0.1f)}),
         Once({To({}, {1.08f, 0.88f}, 0.12f), To({0, 22 * loose}, {0.94f, 1.1f}, 0.18f), To({}, {1.04f, 0.96f}, 0.16f),
               To({}, {1, 1}, 0.14f)})});
    // The parts are listed in the order they are built: chimney, walls, roof. The door and the
    // piñata are plain joints and are not in the list.
    hut.m_ChozaParts.push_back(&part);
    return part;
}

void BuildSmoke(Hut& hut, Node& chimney)
{
    ParticleSettings smoke = SmokePuff(0);
    smoke.direction = {75, 105};
    // The chimney is a joint that shakes and jumps; with this off, smoke already in the air is not
    // dragged along.
    smoke.followsNode = false;
    const Vec2 top{0, 58};

    // Works on a copy, so its slow, pale settings and playsOnCreate do not carry over to the
    // coloured puffs below.
    ParticleSettings wisp = smoke;
    wisp.rate = 1.4f;
    wisp.speed = {16, 24};
    wisp.drag = 0;
    wisp.size = {10, 14};
    wisp.life = {2, 2.6f};
    wisp.colors = {Palette::Cream.WithAlpha(0.6f)};
    wisp.playsOnCreate = true;
    MakeParticles(chimney, "wisp", wisp, top);

    hut.m_ChozaParticles = &MakeParticles(chimney, "sparks",
                                          {.sprites = {Sprite("kit/spark")},
                                           .colors = {Palette::Maize, Palette::Orange},
                                           .burst = 5,
                                           .life = {0.4f, 0.8f},
                                           .size = {8, 15},
                                           .speed = {90, 170},
                                           .direction = {50, 130},
                                           .gravity = {0, -240}},
                                          top);
    // Each pass sets the same fields again and changes only the first colour, so m_SmokeParticles
    // holds turquoise, maize and rosa in that order.
    for (const Color color : {Palette::Turquoise, Palette::Maize, Palette::Rosa}) {
        smoke.burst = 14;
        smoke.size = {22, 40};
        smoke.speed = {60, 150};
        smoke.direction = {40, 150};
        smoke.colors = {color, Palette::Cream};
        hut.m_SmokeParticles.push_back(&MakeParticles(chimney, "smoke", smoke, top));
    }
}

void BuildThermometer(Hut& hut, Node& wall)
{
    Node& glass = MakePicture(wall, "thermometer", "hut/thermometer", {{-53, 40}}).GetNode();
    // The mercury is a child of the glass and shrinks with it, so the two stay aligned.
    glass.SetScale(0.55f);
    hut.m_BarFiller = &MakePicture(glass, "mercury", "hut/mercury-0", {{0, 15}});
    // The mercury is revealed from the bottom up by fillAmount, from 0 for empty to 1 for full; at
    // 0.5 the lower half shows.
    hut.m_BarFiller->fill = Image::Fill::Bottom;
    hut.m_BarFiller->fillAmount = 0;
}

void BuildHouse(Hut& hut, Node& house)
{
    Node& chimney = MakePart(hut, house, "chimney", {50, 116}, 1.4f).GetNode();
    MakePicture(chimney, "pot", "hut/chimney", {{0, 30}});
    BuildSmoke(hut, chimney);

    Node& walls = MakePart(hut, house, "walls", {}, 0).GetNode();
    MakePicture(walls, "adobe", "hut/walls", {{0, 49}});
    // The joint is the hinge, and the leaf hangs 27 to its right. Scaling x to -0.45 therefore
    // folds the leaf over to the left, with its centre about 12 past the hinge. The second
    // animation has no steps but holds its index, which keeps the opening at index 2.
    hut.m_ChozaDoor = &MakeJoint(walls, "door", {-26, 0},
                                 {Once({To({}, {1, 1}, 0.1f)}), Once({}), Once({To({}, {-0.45f, 1}, 0.35f)})});
    MakePicture(hut.m_ChozaDoor->GetNode(), "leaf", "hut/door", {{27, 34}});

    BuildThermometer(hut, walls);

    Node& roof = MakePart(hut, house, "roof", {0, 94}, 1).GetNode();
    MakePicture(roof, "thatch", "hut/roof", {{0, 44}});
    // Lanterns 0, 1 and 2 hang at x -38, 0 and 38, the middle one 6 higher. Their sway times of 2,
    // 2.3 and 2.6 keep them from swinging in step. Each light is added to the list before
    // TurnLight is called with its index.
    for (int i = 0; i < QuestManager::CycleLength; ++i) {
        Node& lantern =
            MakePicture(roof, "lantern", "hut/lantern-dark", {{(i - 1) * 38.0f, i == 1 ? 16.0f : 10.0f}}).GetNode();
        Sway(lantern, 5, 2 + 0.3f * i);
        hut.m_ChozaLights.push_back(&MakePicture(lantern, "light", "hut/lantern-lit"));
        hut.TurnLight(i, false);
    }

    // The scale starts from zero as well as ending there, so the piñata vanishes at once and does
    // not shrink from the stretched 0.9 by 1.3 of its flight. It then returns to its place unseen.
    Step hidden = To({}, {0, 0}, 0.1f);
    hidden.m_UseScaleFrom = true;
    hidden.m_ScaleFrom = {};
    // The first animation takes 1.45 seconds in all: it swells, rises, settles and shoots up to
    // 420.
    hut.m_PinataAnim = &MakeJoint(house, "pinata", {0, 30},
                                  {Once({To({0, 6}, {1.25f, 1.25f}, 0.3f), To({0, 40}, {1.05f, 1.05f}, 0.3f),
                                         To({0, 30}, {1.15f, 1.15f}, 0.5f), To({0, 420}, {0.9f, 1.3f}, 0.35f)}),
                                   Once({hidden})});
    Node& pinata = hut.m_PinataAnim->GetNode();
    pinata.SetScale(0);
    MakeRays(pinata, "rays", Palette::Cream, {{}, {170, 170}});
    Sway(MakePicture(pinata, "star", "hut/pinata").GetNode(), 12, 0.7f);
    // Hangs from the house and not from the piñata's joint, so the confetti neither flies off nor
    // shrinks with it.
    hut.m_PinataParticles = &MakeParticles(house, "confetti", ConfettiBurst(), {0, 40});
}

void BuildGuide(Hut& hut, Node& yard)
{
    hut.m_ShowPos = {112, -20};
    hut.m_HidePos = {240, -20};
    Node& node = yard.AddChild("guide", {.at = hut.m_ShowPos, .size = GuideSize, .pivot = {0.5f, 0}});
    // The negative x scale mirrors the guide; the size is 0.62 both ways.
    node.SetScale({-0.62f, 0.62f});
    hut.m_GuideMoveAnim = &node.Add<RecTMove>();
    hut.m_GuideImageAnim = &AddFlipbook(node.Add<Image>(Sprite("guide/neutral-0")));

    constexpr int Endless = SequenceAnimator::Endless;
    auto& acts = hut.m_GuideImageAnim->m_Animations;
    // The acts are stored by their Hut constants, so GuideThumbsUp has to remain the highest of
    // them or the writes below would run past the end.
    acts.resize(Hut::GuideThumbsUp + 1);
    const std::vector<Sprite> neutral = GuideFrames(BAnimID::Neutral);
    // One round lasts 4.92 seconds, mostly on frame 0. It reads up to neutral[3], so the neutral
    // set needs at least four frames.
    acts[Hut::GuideIdle] = {
        .m_IsLoop = true,
        .m_Rounds = Endless,
        .m_AnimGoals = {{neutral[0], 2.2f}, {neutral[3], 0.12f}, {neutral[0], 1.4f}, {neutral[2], 1.2f}}};
    acts[Hut::GuideFan] = ImageAnim::Frames(Sprites("guide/fanning", 2), 0.1f, Endless);
    acts[Hut::GuideTired] = ImageAnim::Frames(Sprites("guide/tired", 2), 0.3f, Endless);
    acts[Hut::GuideAmazed] = ImageAnim::Frames(GuideFrames(BAnimID::Surprised), 0.15f, Endless);
    acts[Hut::GuideCheer] = ImageAnim::Frames(GuideFrames(BAnimID::EventGood1), 0.22f, Endless);
    acts[Hut::GuideSigh] = ImageAnim::Frames(GuideFrames(BAnimID::Sad), 0.4f);
    acts[Hut::GuideThumbsUp] = ImageAnim::Frames(GuideFrames(BAnimID::ThumbsUp), 0.4f, 2);
}

} // namespace

ChozaAnimController& BuildHutGarden(Node& parent, float groundHeight)
{
    // A taller screen shares its extra room between lawn and sky.
    const float ground = groundHeight + (Screen::Size().y - Screen::ReferenceSize.y) * 0.3f;
    // The sky fills the parent less the ground: its height shrinks by ground and its centre moves
    // up by half of that. With a ground of 300 it is 300 shorter and 150 higher, so its top stays
    // at the top edge and its foot meets the ground line.
    MakePicture(parent, "sky", "hut/sky", {{0, ground / 2}, {0, -ground}, Anchor::Fill});
    // The yard's origin lies on the ground line, so heights in the house and the guide count from
    // there. The controller goes on this node before BuildHouse and BuildGuide, which both fill it
    // in.
    Node& yard = parent.AddChild("yard", {{0, ground}, {}, Anchor::Bottom});
    auto& hut = yard.Add<Hut>();
    MakePicture(yard, "garden", "hut/garden", {{0, -45}});
    MakeSolid(parent, "lawn", Color::Hex(0x5cb150), {{0, 60}, {0, 120}, Anchor::BottomEdge});
    MakeBunting(parent, "bunting", {{0, -Band::TopBar + 4}, {}, Anchor::Top});

    // The first animation shrinks the glow to nothing and the second makes it throb between 0.95
    // and 1.15. The scale of 0 set below keeps it unseen until the second one plays.
    hut.m_BackgroundAnim = &MakeJoint(
        yard, "heat", {-10, 80},
        {Once({To({}, {0, 0}, 0.5f)}), Looped({To({}, {1.15f, 1.15f}, 0.25f), To({}, {0.95f, 0.95f}, 0.25f)})});
    hut.m_BackgroundAnim->GetNode().SetScale(0);
    MakePicture(hut.m_BackgroundAnim->GetNode(), "glow", "hut/heat");

    BuildHouse(hut, yard.AddChild("house", {{-10, 0}}));
    BuildGuide(hut, yard);
    return hut;
}

} // namespace zanto::scene
