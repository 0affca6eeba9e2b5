// The three pop-up layers, and the content that goes on them.
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

constexpr float FrameScale = 1.7f;
constexpr float DimAlpha = 0.7f;

void AddFrameClips(Animator& animator, Image& dim, Image& frame)
{
    constexpr float end = PopUpManager::m_Delay;
    // The content comes when the intro ends and goes when the outro begins, so the frame is still arriving when it
    // comes, and is gone soon after it: an empty frame would read as a dialog with nothing in it.
    animator.AddClip("PopupIntro", end)
        .Scale(frame.GetNode(), {{0, 0.3f}, {end, 1, Ease::In}})
        .Fade(frame, {{0, 0}, {end / 2, 1}})
        .Fade(dim, {{0, 0}, {end, DimAlpha, Ease::Out}});
    animator.AddClip("PopupOutro", end)
        .Scale(frame.GetNode(), {{0, 1}, {end / 2, 0.6f, Ease::In}})
        .Fade(frame, {{0, 1}, {end / 2, 0}})
        .Fade(dim, {{0, DimAlpha}, {end, 0, Ease::In}});
}

// The rules switch a pop-up's content on at a stroke; this softens that. A pop-up can come up under a finger that was
// already on its way down to what lay there before, so its buttons wait until it can have been seen.
void FadeInWhenShown(Node& content, const Canvas& canvas)
{
    constexpr float fadeSeconds = 0.1f;
    constexpr float settleSeconds = 0.4f;
    auto& group = content.Add<CanvasGroup>();
    EveryFrame(content, [&group, &canvas, shownFor = 0.0f]() mutable {
        shownFor = canvas.IsEnabled() ? shownFor + Time::Delta() : 0;
        group.alpha = Clamp01(shownFor / fadeSeconds);
        group.interactable = shownFor >= settleSeconds;
    });
}

} // namespace

void BuildPopupLayers(Stage& stage, Shell& shell)
{
    auto& popups = stage.Manager<PopUpManager>("popups");
    popups.m_FrameScale = FrameScale;
    for (int layer = 0; layer < PopUpLayerCount; ++layer) {
        const std::string name = fmt::format("popup-layer-{}", layer);
        const Pass pass = stage.NewPass(name, Depth::Popups + 10 * layer);
        const Sheet sheet = stage.NewSheet(pass, name, -1).SetVisible(false);
        pass.camera.SetEnabled(false);

        Image& dim = MakeBlocker(sheet.node, "dim", Palette::Night);
        Image& frame = MakeSurface(sheet.node, "frame", Surface::Frame, {{}, PopupFrameSize(PopUpSize::px480)});
        auto& animator = sheet.node.Add<Animator>();
        AddFrameClips(animator, dim, frame);

        shell.popupLayers[layer] = pass.layer;
        popups.m_Animators[layer] = &animator;
        popups.m_PopupBGs[layer] = &frame;
        popups.m_PopupCameras[layer] = &pass.camera;
        popups.m_PopupBGCanvas[layer] = &sheet.canvas;
        popups.m_PopupGraphRays[layer] = &sheet.raycaster;
    }
}

Vec2 PopupFrameSize(PopUpSize size)
{
    return Vec2{PopUpManager::m_PopupWidth, static_cast<float>(PopUpManager::m_PopupHeights[Index(size)])} * FrameScale;
}

Popup MakePopup(Stage& stage, std::string name, const PopupOptions& options)
{
    Node& node = stage.Root().AddChild(std::move(name), {{}, PopupFrameSize(options.size)});
    const Sheet sheet{node, node.Add<Canvas>(stage.Get<Shell>().popupLayers[Index(options.layer)]),
                      node.Add<Raycaster>()};
    sheet.SetVisible(false);
    FadeInWhenShown(node, sheet.canvas);
    PopUpManager::Instance->m_Contents.push_back({&sheet.canvas, &sheet.raycaster});

    Label* title = nullptr;
    if (options.titled || !options.title.IsEmpty()) {
        const Ribbon ribbon = MakeRibbon(node, "ribbon", options.title, {{0, -2}, {244, 42}, Anchor::Top});
        title = &ribbon.label;
        stage.Later([&header = ribbon.node] { header.SetAsLastSibling(); });
    }
    return {node, sheet.canvas, sheet.raycaster, title};
}

} // namespace zanto::scene
