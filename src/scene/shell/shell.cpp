// The frame of the game, put together.
#include "scene/shell/shell.h"

#include "core/shared/sprite_resources.h"
#include "scene/build_scene.h"
#include "scene/shell/shell_parts.h"
#include "ui/belts/icon_material_manager.h"
#include "ui/layout/ui_ls_adapt_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

// These lists are filled by position, and the first by appending, so this must run once only.
void FillSharedSprites()
{
    SpriteResources& sprites = *SpriteResources::Instance;
    // The repeated looks are deliberate places in the list: dropping one would shift the index of
    // all that follow.
    for (const Look look : {Look::Violet, Look::Go, Look::Orange, Look::Go, Look::Pressed, Look::Purple, Look::Improve,
                            Look::Premium, Look::Orange, Look::Turquoise, Look::Blue, Look::Improve})
        sprites.m_ButtonColors.push_back(ButtonSprite(look));
    sprites.m_NavBtns = {ButtonSprite(Look::Violet), ButtonSprite(Look::Improve)};
    // One more than the index of Color8, so that Color8 itself has an entry. All get the card's
    // surface, then the first is replaced by the frame's.
    sprites.m_PopupHolders.assign(Index(PopUpColor::Color8) + 1, SurfaceSprite(Surface::Card));
    sprites.m_PopupHolders.front() = SurfaceSprite(Surface::Frame);
    sprites.m_InfoHolders = {SurfaceSprite(Surface::Card), SurfaceSprite(Surface::Well), SurfaceSprite(Surface::Dark)};
    sprites.m_Locks = {Sprite("icons/lock")};
    sprites.m_CrispEmpty = Sprite("shell/nothing");
}

// An icon in use keeps its colours, since its button already shows that; a blocked one fades into the purple.
void BuildIconLooks(Stage& stage)
{
    auto& looks = stage.Manager<IconMaterialManager>("icon-looks");
    looks.m_GrayMaterial = &looks.GetNode().Add<Material>(Material::Inked(Ink::Plain));
    looks.m_GrayColorWorld = Color::White();
    looks.m_PurpleMaterial = &looks.GetNode().Add<Material>(Material::Inked(Ink::Grey));
    looks.m_PurpleColor = Color::Hex(0x9a6fd0, 0.6f);
}

void BuildLongScreens(Stage& stage)
{
    auto& adapter = stage.Manager<UILSAdaptManager>("long-screens");
    adapter.m_MakeLS_Adaptation = true;
}

} // namespace

// The order matters. The shell is published empty and filled through the reference by the builders
// that take it; MakePopup then reads its layers and MakeOverlay its rig, so both machines come
// before any pop-up or screen. The options screen comes after the generic pop-ups and the
// statistics, because it reaches into the language pop-up and the statistics' message controller
// while it is built.
void BuildShell(Stage& stage)
{
    FillSharedSprites();
    BuildIconLooks(stage);
    BuildLongScreens(stage);
    stage.Manager<UIDisplayController>("worlds");

    Shell& shell = stage.Publish(Shell{});
    BuildPopupLayers(stage, shell);
    BuildOverlayMachine(stage, shell);
    BuildBars(stage, shell);
    BuildBanners(stage, shell);
    BuildSaveNotice(stage);

    BuildGenericPopups(stage);
    BuildStatsScreen(stage);
    BuildOptionsScreen(stage);
    BuildMenuScreen(stage);
    BuildCreditsScreen(stage);
}

} // namespace zanto::scene
