// The expedition to the temple: its signpost, its map and the statue at its end.
#include "scene/cosmos/cosmos.h"

#include "core/shared/signal_manager.h"
#include "core/tweens/image_anim.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/expedition/temple_signpost.h"
#include "progression/expedition/ui_taco_statue_fire.h"
#include "scene/kit/behaviours.h"

namespace zanto::scene {
namespace {

// The window in the card through which the map, the trail and the statue are seen. The map's range
// of travel and the width given to the torches derive from it.
constexpr Vec2 PictureSize{288, 316};
constexpr float TrailHeight = 104;
constexpr int RoutePoints = 48;

// From the town at the foot of the map, over its bridge, to the temple at the top.
Vec2 RoutePoint(float share)
{
    // Two full waves fit the route, so it begins and ends in the middle of the map, at (0, -262)
    // and (0, 222).
    return {56 * Wave(share, 2), Lerp(-262.0f, 222.0f, share)};
}

void BuildMap(Node& journey, TacoStatueManager& statue)
{
    Image& map = MakePicture(journey, "map", "temple/map");
    statue.m_ExpeditionMapBG = &map.GetNode();
    // Half of what the map has beyond the window. A map 616 high would give 150: raised by 150 +
    // 104 = 254, its lower edge clears the caravan's strip, and lowered by 150, its upper edge
    // meets the window's.
    const float slack = (map.sprite.Size().y - PictureSize.y) / 2;
    statue.m_OriginHeight = slack + TrailHeight;
    statue.m_DestinationHeight = -slack;

    for (int point = 0; point < RoutePoints; ++point) {
        // With 48 points the last share is 47 / 47 = 1, so the line reaches the temple itself.
        const Vec2 at = RoutePoint(static_cast<float>(point) / (RoutePoints - 1));
        MakePicture(map.GetNode(), "route", "temple/step", {at, {5, 5}}).color = Palette::Cinnamon.WithAlpha(0.5f);
        Image& step = MakePicture(map.GetNode(), "step", "temple/step", {at, {9, 9}});
        step.color = Palette::Chili;
        // Positions and steps are added in pairs, so one index serves both lists. The faint route
        // dots beneath are in neither and stay as they are.
        statue.m_LinePositions.push_back(at);
        statue.m_MapLines.push_back(&step);
    }
    // The pin bobs on a child of its own, so its movement does not disturb the marker's position,
    // which is left to the statue manager.
    statue.m_GuideOnMap = &map.GetNode().AddChild("marker");
    Bob(MakePicture(*statue.m_GuideOnMap, "pin", "temple/marker", {{0, 24}}).GetNode(), 2);
}

void BuildCaravan(Node& journey, TacoStatueManager& statue)
{
    Node& trail =
        MakePicture(journey, "trail", "temple/trail-sky", {{0, TrailHeight / 2}, {}, Anchor::Bottom}).GetNode();
    statue.m_ExpeditionSky = &trail;
    // An empty node whose position stands for the distance walked. The near layer multiplies it by
    // four and so passes faster than the far one, which gives depth.
    Node& walked = trail.AddChild("walked");
    MakeScrollingTiles(trail, "far", Sprite("temple/trail-far"), FillParent, [&walked] { return walked.Position(); });
    MakeScrollingTiles(trail, "near", Sprite("temple/trail-near"), FillParent,
                       [&walked] { return walked.Position() * 4; });
    statue.m_ExpeditionPathAnim = &trail.Add<Animator>();
    statue.m_ExpeditionPathAnim->AddClip("Walk", 32).MoveX(walked, {{0, 0}, {32, 1}}).Loop();
    statue.m_ExpeditionPathAnim->Play("Walk");
    MakeSolid(trail, "edge", Palette::Plum, {{}, {0, 2}, Anchor::TopEdge});

    Image& donkeys = MakePicture(trail, "caravan", "temple/caravan-rest", {{0, -3}});
    // The order counts, because animations are chosen by number: 0 is the single resting picture
    // and 1 the endless walk of six.
    statue.m_ExpeditionBurroAnim =
        &AddFlipbook(donkeys,
                     {ImageAnim::Frames({donkeys.sprite}, 0),
                      ImageAnim::Frames(Sprites("temple/caravan", 6), 0.12f, ImageAnim::Endless)});
}

void BuildStatue(Node& picture, TacoStatueManager& statue)
{
    Node& temple = MakePicture(picture, "statue", "temple/statue").GetNode();
    statue.m_Statue = &temple;
    MakeParticles(temple, "glints",
                  {.sprites = {Sprite("kit/spark")},
                   .rate = 3,
                   .life = {0.9f},
                   .size = {10, 20},
                   .speed = {0},
                   .spin = {60},
                   .area = {130, 90},
                   .fadeIn = 0.5f,
                   .fadeOut = 0.5f,
                   .playsOnCreate = true},
                  {0, 52});

    auto& torches = temple.Add<UITacoStatueFire>();
    torches.m_StatueRect = &temple;
    torches.m_StatueWidth = PictureSize.x;
    torches.m_FireOffset = {-92, -47};
    torches.m_AnimatorFireL = &MakeFlame(temple, "left-fire", {});
    // The right fire has a parent of its own, shifted 92 to the left, so its position is measured
    // from a different origin than that of the left fire.
    torches.m_AnimatorFireR =
        &MakeFlame(temple.AddChild("left-torch", {{torches.m_FireOffset.x, 0}}), "right-fire", {});
    torches.m_LeftFire = &torches.m_AnimatorFireL->GetNode();
    torches.m_RightFire = &torches.m_AnimatorFireR->GetNode();
}

// A dark plate with a small heading; answers the label under it.
Label& MakeReadout(Node& parent, std::string name, const Caption& heading, Vec2 at, Anchor anchor)
{
    Node& plate = MakeSurface(parent, std::move(name), Surface::Dark, {at, {124, 44}, anchor}).GetNode();
    MakeStrong(plate, "heading", heading, {{0, 12}, {112, 14}}, 11, Palette::Cream);
    // Has to stay a direct child of the plate: BuildControls finds the plates of the time and the
    // seeds through the parent of this label.
    return MakeTitle(plate, "value", {}, {{0, -6}, {112, 24}}, 18);
}

void BuildControls(Node& card, TacoStatueManager& statue)
{
    // The three buttons share one place at the foot of the card and would cover each other, so no
    // more than one should be active at a time.
    const auto button = [&card](std::string name, const Caption& verb, const char* object,
                                std::function<void()> action) {
        const KitButton made =
            MakeButton(card, std::move(name), {.at = {0, 2}, .size = {170, 48}, .anchor = Anchor::Bottom});
        return &CaptionInTwoLines(made, verb, {"Button", object}).OnClick(std::move(action)).button;
    };
    statue.m_StartExpeditionBtn =
        button("start-expedition", {"Button", "start"}, "expedition", [&statue] { statue.StartTimer(); });
    statue.m_EndExpeditionBtn =
        button("finish-expedition", {"Label", "finish"}, "expedition", [&statue] { statue.FinishExpedition(); });
    statue.m_StartTacoRitualBtn = button("temple-ritual", {"Button", "start"}, "ritual",
                                         [] { SignalManager::EmmiSignal_Bool(eSignalTag::Btn_ShowRitual, true); });

    // Hangs on the start map, so it comes and goes with it. BuildPanel must have set that pointer
    // before.
    statue.m_StartExpeditionCostTxt =
        &MakeReadout(*statue.m_ExpeditionStartMap, "cost", {"Label", "provisions"}, {0, 44}, Anchor::Bottom);
    statue.m_ExpeditionTimeCounter = &MakeReadout(card, "time", {"Label", "travel_time"}, {0, -2}, Anchor::Bottom);
    statue.m_ExpeditionTimeHolder = statue.m_ExpeditionTimeCounter->GetNode().Parent();
    statue.m_SeedCounter = &MakeReadout(card, "seeds", {"Label", "cosmic_seeds"}, {0, 52}, Anchor::Bottom);
    statue.m_SeedCounterHolder = statue.m_SeedCounter->GetNode().Parent();

    const Place header{{0, 2}, {236, 40}, Anchor::Top};
    statue.m_ExpeditionHeader = &MakeRibbon(card, "expedition-header", {"Label", "temple_exp"}, header).node;
    statue.m_StatueHeader = &MakeRibbon(card, "statue-header", {"Label", "solar_temple"}, header).node;
}

void BuildPanel(Node& parent, TempleSignpost& signpost, TacoStatueManager& statue)
{
    Node& panel = parent.AddChild("panel", FillParent);
    MakeBlocker(panel, "shade", Palette::Night.WithAlpha(0.85f));
    const float middle = BetweenBars.at.y + 4;
    Node& card = MakeSurface(panel, "card", Surface::Card, {{0, middle}, PictureSize + Vec2{16, 22}}).GetNode();

    Node& picture = card.AddChild("picture", {{0, 2}, PictureSize});
    statue.m_ParentCanvas = &picture;
    statue.m_ExpeditionStartMap = &MakePicture(picture, "start-map", "temple/start-map").GetNode();
    statue.m_Journey = &picture.AddChild("journey", FillParent);
    // The map is taller than the window, so what sticks out has to be cut off.
    statue.m_Journey->roles.clips = true;
    BuildMap(*statue.m_Journey, statue);
    BuildCaravan(*statue.m_Journey, statue);
    BuildStatue(picture, statue);
    // Lies over the map and the statue but below the frame, and stays off until it is needed.
    statue.m_FadeImg = &MakeSolid(picture, "fade", Color::White());
    statue.m_FadeImg->SetEnabled(false);
    MakePicture(picture, "frame", "temple/frame", FillParent);

    BuildControls(card, statue);
    MakeCloseButton(card, {-16, -38}).OnClick([&signpost] { signpost.Close(); });

    signpost.m_Panel = &panel;
    // The animator sits on the card alone, so the shade keeps its full size while the card pops
    // up.
    signpost.m_PanelAnim = &card.Add<Animator>();
    signpost.m_PanelAnim->AddClip("Open", 0.3f).Scale(card, {{0, 0.6f}, {0.3f, 1, Ease::Back}});
    // The panel starts closed. The signpost sits on the sheet, outside the panel, so it can still
    // open it.
    panel.SetActive(false);
}

} // namespace

void BuildExpedition(Stage& stage)
{
    const Sheet sheet = stage.NewSheet(stage.NewPass("expedition", Depth::WorldWidgets + 60), "expedition");
    auto& statue = stage.Manager<TacoStatueManager>("statue");
    statue.m_MaxStatueTime = Balance("prestige").Int("expedition_seconds", {statue.m_IgnoreTicks + 1.0});

    auto& signpost = sheet.node.Add<TempleSignpost>();
    const KitButton button =
        MakeButton(sheet.node, "signpost",
                   {.at = {-27, -144}, .size = {46, 48}, .anchor = Anchor::TopRight, .look = Look::Turquoise});
    MakePicture(button.node, "icon", "temple/signpost", {{0, 4}, {42, 42}});
    button.OnClick([&signpost] { signpost.Open(); });
    signpost.m_Button = &button.node;
    signpost.m_Alert =
        &MakePicture(button.node, "alert", "icons/alert", {{2, -2}, {20, 20}, Anchor::TopLeft}).GetNode();
    Pulse(*signpost.m_Alert, 0.2f);
    BuildPanel(sheet.node, signpost, statue);
}

} // namespace zanto::scene
