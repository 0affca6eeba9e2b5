/*
 * Drags the hand sideways at a fixed height: it is pressed when Hover ends and slides during Act.
 */
#include "tutorials/guide/mano_swipe.h"

#include "engine/engine.h"

namespace zanto {

ManoSwipe::ManoSwipe() : PointingHand({0.2f, 0.2f, 0.1f, 0.5f, 0.2f, 1}) { }

void ManoSwipe::Display(bool show)
{
    Show(show);
    MoveTo(m_InitialXPos);
}

void ManoSwipe::Perform(Phase phase, float progress)
{
    if (phase == Act) {
        MoveTo(Lerp(m_InitialXPos, m_FinalXPos, progress));
    } else if (phase == Hover && progress == 1) {
        SetPressed(true);
    } else if (phase == Rest && progress == 1) {
        SetPressed(false);
        // Jumps back at the end of Rest, when the hand is fully transparent, so the return is not
        // seen.
        MoveTo(m_InitialXPos);
    }
}

void ManoSwipe::MoveTo(float x)
{
    m_HandImage->GetNode().SetPosition({x, m_FixedYPos});
}

} // namespace zanto
