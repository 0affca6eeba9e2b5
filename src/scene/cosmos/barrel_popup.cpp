// The prestige barrel, which is lifted and dropped, and the prize inside it.
#include "progression/prestige/prestige_barrel_popup.h"
#include "scene/cosmos/cosmos.h"
#include "scene/cosmos/prestige_screen.h"
#include "services/store/ui_store_manager.h"

namespace zanto::scene {
namespace {

// Builds the popup in which a barrel is dragged up a vertical slider and dropped to reveal a
// prize. The slider's events go to PrestigeBarrelPopup, which also receives the animators,
// particles and pictures it needs to answer them. Everything inside the cellar is placed relative
// to the cellar's middle, with this floor height shared by shadow, barrel, debris and prize. The
// clips of the barrel and of the prize are timed to meet when both start together.
constexpr float Floor = -82; // of the barrel's cellar, from its middle
// The length of the slider's track, and so how far the barrel can be raised.
constexpr float Lift = 96;

// Idle and burst drive the same nodes, so each clip sets at time 0 what the other may have
// changed. Without that, idle after a burst would start with a hidden, squashed barrel.
void AddBarrelClips(Node& handle, Image& whole, PrestigeBarrelPopup& popup)
{
    popup.m_BarrelAnimator = &handle.Add<Animator>();
    Clip& idle = popup.m_BarrelAnimator->AddClip("Barrel_Idle", 2.2f).Loop();
    // The barrel stands still for 1.6 seconds of each 2.2, then rattles for about half a second.
    idle.Show(whole.GetNode(), {{0, true}})
        .Squash(whole.GetNode(), {{0, {1, 1}}})
        .Rotate(whole.GetNode(), {{1.6f, 0}, {1.7f, 4}, {1.82f, -4}, {1.94f, 3}, {2.06f, 0}});
    Clip& burst = popup.m_BarrelAnimator->AddClip("Barrel_Destroyed", 2);
    // The barrel flattens for 0.15 seconds and vanishes at the very moment the two halves appear.
    burst.Squash(whole.GetNode(), {{0, {1, 1}}, {0.15f, {1.35f, 0.75f}, Ease::Out}})
        .Show(whole.GetNode(), {{0, true}, {0.15f, false}});
    // The sign mirrors the flight: the left half ends at x -66 turned by 84 degrees, the right one
    // at 66 turned by -84.
    for (const auto& [sprite, side] : {std::pair{"barrel/left", -1.0f}, {"barrel/right", 1.0f}}) {
        Image& picture = MakePicture(handle, "half", sprite);
        Node& half = picture.GetNode();
        idle.Show(half, {{0, false}});
        burst.Show(half, {{0, false}, {0.15f, true}})
            .MoveX(half, {{0.15f, 0}, {0.7f, side * 66, Ease::Out}})
            .MoveY(half, {{0.15f, 0}, {0.35f, 34, Ease::Out}, {1, -14, Ease::Bounce}})
            .Rotate(half, {{0.15f, 0}, {0.7f, -side * 84, Ease::Out}})
            .Scale(half, {{0.15f, 1}, {0.7f, 0.7f}})
            .Fade(picture, {{1.5f, 1}, {2, 0}});
    }
}

void BuildBarrel(Node& cellar, PrestigeBarrelPopup& popup)
{
    popup.m_BarrelScreen = &MakeParticles(cellar, "glints",
                                          {.sprites = {Sprite("kit/spark")},
                                           .colors = {Palette::Maize, Palette::Cream},
                                           .rate = 6,
                                           .life = {1.4f},
                                           .size = {6, 13},
                                           .speed = {10, 26},
                                           .direction = {90},
                                           .area = {190, 120},
                                           .fadeIn = 0.4f,
                                           .fadeOut = 0.5f},
                                          {0, -14});
    // The shadow hangs on the cellar and not on the handle, so it stays on the floor while the
    // barrel rises. The tints and the scale below make it fainter and smaller with height.
    popup.m_BarrelShadow = &MakePicture(cellar, "shadow", "barrel/shadow", {{0, Floor}});
    popup.m_TintLowest = Palette::Plum.WithAlpha(0.45f);
    popup.m_TintHighest = Palette::Plum.WithAlpha(0.15f);
    popup.m_ShadowScaleHighest = 0.5f;

    // The track is centred at -82 + 46 + 48 = 12 and is 96 long, so the handle moves between -36
    // and 60. At the low end it is 46 above the floor, which leaves room for the lower part of the
    // barrel.
    auto& slider = cellar.AddChild("barrel", {{0, Floor + 46 + Lift / 2}, {110, Lift}}).Add<Slider>();
    slider.vertical = true;
    // A touch should pick the barrel up where it stands, not pull it to the finger.
    slider.jumpsToTouch = false;
    slider.handle = &slider.GetNode().AddChild("handle");
    slider.pressed.Add(&popup, [&popup] { popup.BarrelPressed(); });
    // The new value is dropped here, as CheckValue takes none; the popup has the slider itself
    // through m_BarrelSlider.
    slider.changed.Add(&popup, [&popup](float) { popup.CheckValue(); });
    slider.released.Add(&popup, [&popup] { popup.BarrelReleased(); });
    popup.m_BarrelSlider = &slider;

    Image& whole = MakePicture(*slider.handle, "whole", "barrel/barrel");
    // The handle is an empty node, so the picture on it has to catch the touch that starts a drag.
    whole.takesTouches = true;
    AddBarrelClips(*slider.handle, whole, popup);
}

void BuildDebris(Node& cellar, PrestigeBarrelPopup& popup)
{
    ParticleSettings dust = SmokePuff(10);
    dust.area = {80, 0};
    dust.direction = {0, 180};
    popup.m_BarrelDust = &MakeParticles(cellar, "dust", dust, {0, Floor});
    // The staves fly upwards and fall back within their life: at the top speed of 380, straight
    // up, gravity of 620 turns one round after about 0.6 seconds, and it lives at least 0.8.
    popup.m_BarrelBits = &MakeParticles(cellar, "bits",
                                        {.sprites = {Sprite("barrel/stave")},
                                         .burst = 18,
                                         .life = {0.8f, 1.1f},
                                         .size = {14, 28},
                                         .speed = {160, 380},
                                         .direction = {30, 150},
                                         .rotation = {0, 360},
                                         .spin = {-600, 600},
                                         .gravity = {0, -620}},
                                        {0, Floor + 30});
}

void BuildPrize(Node& cellar, PrestigeBarrelPopup& popup)
{
    Node& holder = cellar.AddChild("prize");
    MakeRays(holder, "rays", Palette::Maize.WithAlpha(0.7f), {{0, 6}, {190, 190}});
    MakePicture(holder, "rosette", "barrel/rosette");
    // Starts without a sprite, since the restaurant won is not known while building.
    popup.m_RestIcon = &MakePicture(holder, "restaurant", Sprite(), {{0, 6}, {56, 56}});
    popup.m_RestHolder = &holder;
    popup.m_HolderAnim = &holder.Add<Animator>();
    // A scale of 0 hides the prize while the node stays active.
    popup.m_HolderAnim->AddClip("PrestigeIcon_Idle", 1).Scale(holder, {{0, 0}});
    // The prize starts to grow at 0.15 seconds, when the burst hides the barrel, and climbs from
    // -52 near the floor to 36.
    popup.m_HolderAnim->AddClip("PrestigeIcon_Win", 1.2f)
        .Scale(holder, {{0.15f, 0}, {1.2f, 1, Ease::Elastic}})
        .MoveY(holder, {{0.15f, Floor + 30}, {0.7f, 36, Ease::Back}});
    popup.m_PrestigeParticles = &MakeParticles(cellar, "confetti", ConfettiBurst(60), {0, -20});
}

} // namespace

PrestigeBarrelPopup& BuildBarrelPopup(Stage& stage)
{
    const Popup frame = MakePopup(stage, "barrel", {.size = PopUpSize::px540, .title = {"Label", "prestige_barrel"}});
    auto& popup = frame.node.Add<PrestigeBarrelPopup>();
    popup.m_PrestigeCanvas = &frame.canvas;
    popup.m_Raycaster = &frame.raycaster;

    // The parts are added from back to front: the debris flies before the barrel, and the prize
    // comes out before both.
    Node& cellar = MakePicture(frame.node, "cellar", "barrel/cellar", {{0, 18}}).GetNode();
    BuildBarrel(cellar, popup);
    BuildDebris(cellar, popup);
    BuildPrize(cellar, popup);

    // Text and arrows share one parent, so the popup can show or hide the instructions as a whole.
    popup.m_PrestigeInstructions = &frame.node.AddChild("instructions", FillParent);
    MakeText(*popup.m_PrestigeInstructions, "text", {"EventPopups", "pres_pop1"}, {{0, 39}, {236, 36}, Anchor::Bottom},
             15);
    for (const float y : {58.0f, 78.0f})
        Bob(MakePicture(*popup.m_PrestigeInstructions, "arrow", "barrel/arrow", {{0, y}}).GetNode(), 4, 0.8f);

    popup.m_PrestigeResult = &MakeTitle(cellar, "result", {}, {{0, -50}, {220, 46}}, 17);
    popup.m_PrestigeBtnOK =
        &MakeButton(frame.node, "ok",
                    {.at = {0, 39}, .size = {140, 38}, .anchor = Anchor::Bottom, .label = {"Button", "ok"}})
             .OnClick([&popup] { popup.ForceQuit(); })
             .button;
    return popup;
}

} // namespace zanto::scene
