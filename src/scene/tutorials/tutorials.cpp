// The lessons, and the buttons that they lock.
#include "scene/build_scene.h"

#include "core/shared/sprite_resources.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell.h"
#include "scene/tutorials/lesson_screens.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"

namespace zanto::scene {
namespace {

void CreateSteps(Stage& stage, TutorialManager& director)
{
    // The type of the director's field decides which class is made, so a new lesson needs only its
    // field and a name. The name becomes part of the manager's, as in "lesson-main", and has to be
    // unique here.
    const auto create = [&stage]<class Step>(Step*& step, const char* name) {
        step = &stage.Manager<Step>(fmt::format("lesson-{}", name));
    };
    create(director.m_TUTOMainMecs, "main");
    create(director.m_TUTO_FreeTacoTapper, "tapper");
    create(director.m_TUTOPinata, "pinata");
    create(director.m_TUTOEdit, "kitchen");
    create(director.m_TUTOIngredients, "ingredients");
    create(director.m_TUTOChoza, "hut");
    create(director.m_TUTOBlocks, "blocks");
    create(director.m_TUTOPopupVideoAd, "videos");
    create(director.m_TUTOPopupCityInfoBtn, "city-info");
    create(director.m_TUTOExtraCarne, "extra-carne");
    create(director.m_TUTOZantaSuerte, "events");
    create(director.m_TUTOMenu, "menu");
    create(director.m_TUTOStats, "stats");
    create(director.m_TUTOAchievements, "achievements");
    create(director.m_TUTONotifPopup, "notifications");
    create(director.m_TUTOGameReset, "reset");
    create(director.m_TUTOChefs, "chefs");
    create(director.m_TUTOZeroEnergy, "happiness");
    create(director.m_TUTORelics, "relics");
    create(director.m_TUTOPrestige, "prestige");
    create(director.m_TUTOMapPieces, "map");
    create(director.m_TUTOGodStatue, "statue");
    create(director.m_TUTOResetRitual, "ritual");
}

void WireLocks(const Shell& shell, TutorialManager& director)
{
    director.m_ButtonOptions = shell.options.button;
    director.m_StoreBtn = shell.store.button;
    director.m_StoreBtn_Icon = shell.boostsTab.icon;
    director.m_CarneBtn = shell.carnes.button;
    director.m_CarneBtn_Icon = shell.carnes.icon;
    director.m_ScoreLayerSwitchBtn = shell.currencyBar;
    director.m_MenuBtnAlert = shell.menuAlert;
    director.m_MenuButtons = UIMoreButtons::Instance();
    // The menu's drawer would cover the buttons that the lessons point at, and comes out only with a use.
    UsableWhen(*shell.menu.node, [&director] {
        const bool isTaught = director.m_TUTOMenu->GetCurTutoPart() > 0 && !director.IsLessonRunning();
        // A drawer that is already out stays usable even when a lesson starts, so that it can
        // still be closed.
        return (isTaught && DrawerHasUse()) || director.m_MenuButtons->m_IsShowing;
    });

    SpriteResources& sprites = *SpriteResources::Instance;
    const Sprite lock("icons/lock");
    // The button's own picture comes first and the lock second. This list is replaced as a whole,
    // while the store's lock is added behind the icons already there.
    sprites.m_CarneIcons = {shell.carnes.icon->sprite, lock};
    sprites.m_BoostStoreIcons.push_back(lock);
}

} // namespace

// The steps come first because later builders write into them: BuildPointers fills the dimmer
// targets of the main and the tapper lesson. It is itself put off, since it reads buttons from
// many other managers and the hands that the swipe depends on need real targets.
void BuildTutorials(Stage& stage)
{
    auto& director = stage.Manager<TutorialManager>("tutorials");
    CreateSteps(stage, director);
    WireLocks(stage.Get<Shell>(), director);
    BuildIntro(stage, director);
    BuildGuideTalks(stage, director);
    BuildGiftPopup(stage);
    stage.Later([&stage, &director] { BuildPointers(stage, director); });
}

} // namespace zanto::scene
