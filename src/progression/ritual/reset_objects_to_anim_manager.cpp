/*
 * Turns the signals of an animator into steps of the cinematic: OnCreate subscribes Relay, which
 * looks each signal up by name in a fixed table and calls the matching method on m_Manager.
 */
#include "progression/ritual/reset_objects_to_anim_manager.h"

#include "engine/engine.h"
#include "progression/ritual/reset_anim_manager.h"

namespace zanto {
namespace {

struct Cue {
    std::string_view signal;
    void (ResetAnimManager::*step)();
};

// The names must match the clips' signals exactly. A signal without a row is only logged and runs
// no step, so the story would not move on.
constexpr Cue Cues[] = {
    {"Scene01PlayLid", &ResetAnimManager::PlayLidParticle},
    {"Scene01IntroFinished", &ResetAnimManager::Scene01IntroFinished},
    {"Scene01BackToTapping", &ResetAnimManager::Scene01BackToTapping},
    {"Scene01ToLightning", &ResetAnimManager::Scene01BeginLightning},
    {"Scene01BeamUp", &ResetAnimManager::Scene01BeginPerkIntro},
    {"EndScene01", &ResetAnimManager::EndOfScene01},
    {"EndScene02", &ResetAnimManager::EndScene02},
    {"EndScene03", &ResetAnimManager::EndOfResetScene},
    {"ResetHandTime", &ResetAnimManager::ResetHandTime},
};

} // namespace

void ResetObjectsToAnimManager::OnCreate()
{
    GetNode().Get<Animator>()->signalled.Add(this, [this](const std::string& signal) { Relay(signal); });
}

void ResetObjectsToAnimManager::Relay(std::string_view signal) const
{
    const auto cue = std::ranges::find(Cues, signal, &Cue::signal);
    // Reaching the end of the table means no match; it must not be dereferenced.
    if (cue == std::end(Cues))
        Log::Error("The reset cinematic has no step {}", signal);
    else
        (m_Manager->*cue->step)();
}

} // namespace zanto
