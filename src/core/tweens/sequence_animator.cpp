/*
 * Runs lists of steps in a coroutine that waits out each one, while derived classes supply the
 * effects through the step hooks. Starting a play changes the current id, which is how an older
 * routine learns that it has been superseded.
 */
#include "core/tweens/sequence_animator.h"

namespace zanto {

void SequenceAnimator::Play(int animID)
{
    if (!Describe(animID))
        return;
    m_CurAnimID = animID;
    PlayInTurn({animID});
}

bool SequenceAnimator::KeepLooping(int animID)
{
    const auto outline = Describe(animID);
    if (!outline || !outline->isLoop)
        return false;
    if (m_RemainingRounds == Endless)
        return true;
    // With 3 rounds the count goes 2, 1, 0 after successive plays, so the third is the last.
    return --m_RemainingRounds > 0;
}

void SequenceAnimator::PlayInTurn(std::vector<int> animIDs)
{
    m_PlayID = GetNextID();
    Start(Run(m_PlayID, std::move(animIDs)));
}

Routine SequenceAnimator::Run(std::uint8_t playID, std::vector<int> animIDs)
{
    for (const int animID : animIDs) {
        // Dereferenced unchecked: whoever calls PlayInTurn must have verified the ids.
        const Outline outline = *Describe(animID);
        // Without steps nothing would ever wait, and an endless loop would hang the frame.
        if (outline.steps == 0)
            continue;

        m_RemainingRounds = outline.rounds == 0 ? 1 : outline.rounds;
        do {
            for (int step = 0; step < outline.steps; ++step) {
                co_await Seconds(BeginStep(animID, step));
                if (outline.restsAFrame)
                    co_await NextFrame();
                // Leaving before KeepLooping matters, as the round counter is shared and now
                // belongs to the newer play.
                if (playID != m_PlayID) {
                    EndSupersededStep(animID, step);
                    co_return;
                }
                EndStep(animID, step);
            }
        } while (KeepLooping(animID));
    }
    OnFinished();
}

} // namespace zanto
