#pragma once

#include "engine/component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zanto {

template <class Goal>
struct Sequence {
    std::string name{};
    bool m_IsLoop = false;
    int m_Rounds = 0; // plays of a loop: 0 counts as 1, -1 is endless
    std::vector<Goal> m_AnimGoals{};
};

// The base of the animators that play lists of timed steps, with repeats. Every play takes a new one-byte id, and a
// routine whose id is no longer the current one ends at its next check, so nothing has to keep track of running
// routines.
class SequenceAnimator : public Component {
public:
    static constexpr int Endless = -1;

    // Plays an animation from its first step; an id outside the list is ignored.
    virtual void Play(int animID);
    // Leaves the target as it is.
    void Stop() { m_PlayID = GetNextID(); }
    std::uint8_t GetNextID() const { return m_PlayID == 255 ? 1 : m_PlayID + 1; }
    // Counts one play of the animation and tells whether another follows.
    bool KeepLooping(int animID);

protected:
    struct Outline {
        int steps;
        bool isLoop;
        int rounds;
        bool restsAFrame = false; // after each step
    };

    template <class Animation>
    static std::optional<Outline> OutlineOf(const std::vector<Animation>& animations, int animID)
    {
        if (animID < 0 || animID >= static_cast<int>(animations.size()))
            return std::nullopt;
        const Animation& animation = animations[animID];
        return Outline{static_cast<int>(animation.m_AnimGoals.size()), animation.m_IsLoop, animation.m_Rounds};
    }

    // Plays existing animations one after the other, each with its repeats.
    void PlayInTurn(std::vector<int> animIDs);

    virtual std::optional<Outline> Describe(int animID) const = 0;
    // Starts a step and returns how many seconds it lasts.
    virtual float BeginStep(int animID, int step) = 0;
    virtual void EndStep(int /*animID*/, int /*step*/) { }
    // A newer play or a stop came while the step lasted.
    virtual void EndSupersededStep(int /*animID*/, int /*step*/) { }
    // A play came to its end without being superseded.
    virtual void OnFinished() { }

    int m_CurAnimID = -1;

private:
    Routine Run(std::uint8_t playID, std::vector<int> animIDs);

    std::uint8_t m_PlayID = 0;
    int m_RemainingRounds = 0;
};

} // namespace zanto
