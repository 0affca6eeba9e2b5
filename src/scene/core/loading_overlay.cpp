// The title screen shown while loading, and the curtain before a random event.
#include "core/lifecycle/loading_manager.h"
#include "scene/core/core.h"
#include "scene/kit/kit.h"

namespace zanto::scene {
namespace {

// Builds one sheet at the loading depth and hands its pieces to LoadingManager, which keeps plain
// pointers to them. The pieces are stacked in the order they are made: blocker, black, title,
// fade, pots, message. The title starts visible, while the black, the fade, the pots and the
// message start switched off and wait to be turned on.
CanvasGroup& MakeTitleScreen(Node& parent)
{
    CanvasGroup& group = MakeGroup(parent, "title");
    Node& screen = group.GetNode();
    MakePicture(screen, "sky", "loading/sky", FillParent).takesTouches = true;
    MakeRays(screen, "rays", Palette::Maize.WithAlpha(0.3f), {{0, -8}, {620, 620}});
    MakePicture(screen, "village", "loading/village", {.anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
    MakeBunting(screen, "bunting", {.at = {0, -24}, .anchor = Anchor::Top});

    Spin(MakePicture(screen, "wreath", "loading/wreath", {.at = {0, -8}}).GetNode(), 60);
    Bob(MakePicture(screen, "taco", "loading/taco", {.at = {0, -2}}).GetNode(), 4);

    Label& name = MakeTitle(screen, "name", Caption::Literal("Zanto Taco"), {{0, 182}, {304, 76}}, 58, Palette::Maize);
    name.style.outline = 5;
    name.style.wrap = false;
    MakeRibbon(screen, "tagline", {"Loading", "tagline"}, {{0, 128}, {216, 36}});
    MakeTitle(screen, "wait", {"Loading", "wait"}, {{0, 28}, {280, 28}, Anchor::Bottom}, 16);
    return group;
}

// Both kinds of curtain share this layout and differ only in the three sprites loaded under the
// given name.
CanvasGroup& MakePots(Node& parent, std::string name, std::string_view sprites)
{
    CanvasGroup& group = MakeGroup(parent, std::move(name));
    const std::vector<Sprite> pots = Sprites(sprites, 3);
    for (int i = 0; i < 3; ++i) {
        // The pots stand at x -98, 0 and 98, the middle one 20 higher. The pivot near the foot
        // makes each tip about its base when it sways.
        const Place place{.at = {(i - 1) * 98.0f, i == 1 ? -84.0f : -104.0f}, .pivot = {0.5f, 0.1f}};
        // The last argument runs 0.7, 0.85, 1.0, so the pots do not sway in unison.
        Sway(MakePicture(group.GetNode(), fmt::format("pot-{}", i), pots[i], place).GetNode(), 6, 0.7f + 0.15f * i);
    }
    group.GetNode().SetActive(false);
    return group;
}

// Unlike the pots, there is a single message for both kinds of curtain.
CanvasGroup& MakeCurtainMessage(Node& parent)
{
    CanvasGroup& group = MakeGroup(parent, "message");
    Label& title = MakeTitle(group.GetNode(), "title", {"Loading", "luck"}, {{0, 124}, {296, 64}}, 42, Palette::Maize);
    title.style.outline = 4;
    Pulse(title.GetNode(), 0.04f);
    MakeTitle(group.GetNode(), "hint", {"Loading", "luck_hint"}, {{0, 78}, {280, 30}}, 18);
    group.GetNode().SetActive(false);
    return group;
}

} // namespace

void BuildLoadingOverlay(Stage& stage)
{
    const Pass pass = stage.NewPass("loading", Depth::Loading);
    const Sheet sheet = stage.NewSheet(pass, "loading");
    MakeBlocker(sheet.node, "blocker");

    auto& loading = stage.Manager<LoadingManager>("loading-fades");
    loading.m_LoadingCamera = &pass.camera;
    loading.m_LoadingCanvas = &sheet.canvas;
    loading.m_LoadingGraphRay = &sheet.raycaster;
    loading.m_WhiteSprite = Sprite("loading/white");
    loading.m_ZantaSuerteBGSprite = Sprite("loading/curtain");
    loading.m_ZantaSuertePlusBGSprite = Sprite("loading/curtain-plus");

    // The title dissolves into the black from which the intro then emerges.
    loading.m_FadeToBlack = &MakeSolid(sheet.node, "black", Color::Black());
    // Black is made before the title and so lies under it. Made after, it would cover the title
    // instead of showing through as that fades.
    loading.m_FadeToBlack->SetEnabled(false);
    loading.m_FadeReferences = {&MakeTitleScreen(sheet.node)};

    // Its place in the order puts the fade over the title but under the pots and the message,
    // which stay readable in front of it.
    loading.m_HelperFade = &MakePicture(sheet.node, "fade", loading.m_WhiteSprite, FillParent);
    loading.m_HelperFade->SetEnabled(false);
    loading.m_m_ZantaSuertePots = &MakePots(sheet.node, "pots", "loading/pot");
    loading.m_ZantaSuertePlusPots = &MakePots(sheet.node, "pots-plus", "loading/pot-plus");
    loading.m_ZantaSuerteImage = &MakeCurtainMessage(sheet.node);
}

} // namespace zanto::scene
