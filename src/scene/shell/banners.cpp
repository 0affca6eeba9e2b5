// The column of alert banners at the left edge.
#include "core/shared/sprite_resources.h"
#include "core/tweens/rect_anim.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto::scene {
namespace {

constexpr int Slots = 5;
constexpr float SlotPitch = 41;
constexpr float ColumnTop = 124; // the middle of the first slot, clear of the city's minimap
constexpr Vec2 OffScreen{-52, 0};

using Step = RecTAnim::SAnimGoal;

Vec2 SlotPosition(int slot)
{
    return {19, -slot * SlotPitch};
}

void AddAnimation(RecTAnim& animator, std::vector<Step> steps)
{
    animator.m_Animations.push_back({.m_AnimGoals = std::move(steps)});
}

// In the order the controller counts them: every entrance, every move up, every exit.
void AddBannerAnimations(RecTAnim& animator)
{
    constexpr Vec2 overshoot{3, 0};
    for (int slot = 0; slot < Slots; ++slot) {
        const Vec2 at = SlotPosition(slot);
        AddAnimation(animator, {{true, at + OffScreen, at + overshoot, 0.18f}, {true, at + overshoot, at, 0.1f}});
    }
    for (int slot = 0; slot < Slots; ++slot)
        AddAnimation(animator, {{true, SlotPosition(slot), SlotPosition(slot - 1), 0.25f}});
    for (int slot = 0; slot < Slots; ++slot)
        AddAnimation(animator, {{true, SlotPosition(slot), SlotPosition(slot) + OffScreen, 0.25f}});
}

} // namespace

void BuildBanners(Stage& stage, Shell& shell)
{
    const Pass pass = stage.NewPass("banners", Depth::WorldWidgets);
    shell.widgetsCamera = &pass.camera;
    Node& column = stage.NewSheet(pass, "banners").node.AddChild("column", {{0, -ColumnTop}, {}, Anchor::TopLeft});

    RecTAnim& slide = AddMover(column);
    AddAnimation(slide, {{.m_To = column.Position(), .m_Duration = 0.25f}});
    AddAnimation(slide, {{.m_To = column.Position() + OffScreen, .m_Duration = 0.25f}});
    UIOverlayManager::Instance->m_GlobalAvisoAnim = &slide;

    SpriteResources::Instance->m_AvisosSprites = Sprites("shell/banner", Index(AvisoID::MAX));
    auto& avisos = column.Add<AvisosController>();
    avisos.m_SubscribedAvisos.resize(Slots);
    for (int i = 0; i < Slots; ++i) {
        Node& banner = MakePicture(column, fmt::format("banner-{}", i), "shell/banner-0", {OffScreen}).GetNode();
        RecTAnim& animator = AddMover(banner);
        AddBannerAnimations(animator);
        avisos.m_RecTAnimators.push_back(&animator);
        avisos.m_AvisosButtons.push_back(&MakeTappable(banner).OnClick([&avisos, i] {
            // Where a banner leads, the drawer would lie over the button that the player came for.
            UIMoreButtons::Instance()->Dismiss();
            avisos.OnClickAviso(i);
        }));
    }
}

} // namespace zanto::scene
