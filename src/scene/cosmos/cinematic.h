#pragma once

#include "progression/ritual/reset_anim_manager.h"
#include "scene/cosmos/cosmos.h"

namespace zanto::scene {

// One scene of the reset cinematic while it is built. The director addresses its animators by number.
class CinematicSet {
public:
    CinematicSet(Node& parent, std::string name, ResetAnimManager& manager, int scene, int animators);

    // A clip of the animator `id`, under the name that the director will ask for.
    Clip& AddClip(int id, std::string_view suffix, float length) const;
    // An animator that has nothing to do while idle rests in the pose it has.
    void AddRestingClips() const;

    Node& node;
    ResetAnimManager& director;

private:
    std::vector<Animator*>& m_Animators;
};

// An animator whose signals reach the director.
Animator& MakeSignallingAnimator(Node& node, ResetAnimManager& director);

// The three scenes, in order.
void BuildTempleScene(const CinematicSet& set);
void BuildAscentScene(const CinematicSet& set);
void BuildCometScene(const CinematicSet& set);

} // namespace zanto::scene
