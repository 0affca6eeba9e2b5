// The reset cinematic: its camera, its director and the frame of its three scenes.
#include "scene/cosmos/cinematic.h"

#include "progression/ritual/reset_camera_resize.h"
#include "progression/ritual/reset_objects_to_anim_manager.h"
#include "ui/belts/ui_contextual_belts_manager.h"

namespace zanto::scene {

// Sets up the reset cinematic: a pass with its own camera, the director, and three scenes that
// start hidden. For each scene a CinematicSet makes the numbered animators, a builder adds their
// clips, and AddRestingClips fills the gaps. Clip signals travel to the director through a
// component beside each animator. Links to the shell and the belts are made in a later step.
CinematicSet::CinematicSet(Node& parent, std::string name, ResetAnimManager& manager, int scene, int animators)
    : node(parent.AddChild(std::move(name), FillParent)), director(manager),
      m_Animators(manager.m_Scenes[scene].m_Animator)
{
    // m_Animators is the director's own list for this scene, so these pushes register the
    // animators with it. The position in the list is the id, which requires the list to be empty
    // beforehand.
    for (int id = 0; id < animators; ++id)
        m_Animators.push_back(&MakeSignallingAnimator(node.AddChild(fmt::format("animator-{}", id)), director));
    node.SetActive(false);
}

// Id 1 with the suffix "_Loop" gives "1_Loop". The id must be below the number of animators made.
Clip& CinematicSet::AddClip(int id, std::string_view suffix, float length) const
{
    return m_Animators[id]->AddClip(fmt::format("{}{}", id, suffix), length);
}

// Has to run after the scene's builder, or it would add an idle clip where the builder brings its
// own.
void CinematicSet::AddRestingClips() const
{
    for (int id = 0; id < std::ssize(m_Animators); ++id) {
        if (!m_Animators[id]->HasClip(fmt::format("{}_Idle", id)))
            AddClip(id, "_Idle", 1);
    }
}

Animator& MakeSignallingAnimator(Node& node, ResetAnimManager& director)
{
    auto& animator = node.Add<Animator>();
    node.Add<ResetObjectsToAnimManager>().m_Manager = &director;
    return animator;
}

void BuildCinematic(Stage& stage)
{
    const Pass pass = stage.NewPass("cinematic", Depth::Cinematic);
    const Sheet sheet = stage.NewSheet(pass, "cinematic");
    MakeBlocker(sheet.node, "blocker", Color::Black());
    // Camera and canvas start off, as the black blocker would otherwise cover the game.
    pass.camera.SetEnabled(false);
    sheet.canvas.SetEnabled(false);

    auto& resize = pass.camera.GetNode().Add<ResetCameraResize>();
    resize.m_Cam = &pass.camera;
    resize.m_DorvoSize = Screen::ReferenceSize;
    pass.camera.SetOrthographicSize(Screen::ReferenceSize.y / 2);

    auto& director = stage.Manager<ResetAnimManager>("cinematic");
    director.m_ResetCamera = &pass.camera;
    director.m_Obstruction = &sheet.canvas;
    // A crack opens when the count of taps is passed.
    director.m_NeededJadeClicks = Balance("prestige").Int("jade_taps_per_crack", Positive) - 1;

    // The set is a local, but its node belongs to the sheet, so the returned address stays valid.
    const auto build = [&](std::string name, int scene, int animators, void (*builder)(const CinematicSet&)) {
        const CinematicSet set(sheet.node, std::move(name), director, scene, animators);
        builder(set);
        set.AddRestingClips();
        return &set.node;
    };
    director.m_Scene1GO = build("temple", 0, 8, BuildTempleScene);
    director.m_Scene2GO = build("ascent", 1, 5, BuildAscentScene);
    director.m_Scene3GO = build("comet", 2, 7, BuildCometScene);

    // Deferred so that the shell and the belts can be built after the cinematic.
    stage.Later([&stage, &director] {
        const Shell& shell = stage.Get<Shell>();
        director.m_PurpleAreaCanvas = &shell.currencyBar->GetNode().Add<Canvas>();
        director.m_ContextualCanvas = &UIContextualBeltsManager::Instance->m_ContextualBelt->Add<Canvas>();
        director.m_Raycasters = {shell.currencyBar->GetNode().GetInParents<Raycaster>()};
    });
}

} // namespace zanto::scene
