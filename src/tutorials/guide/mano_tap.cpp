/*
 * Presses the hand for just the length of the Press phase.
 */
#include "tutorials/guide/mano_tap.h"

#include "core/effects/flashing_image.h"
#include "engine/engine.h"

namespace zanto {

ManoTap::ManoTap() : PointingHand({0.2f, 0.4f, 0.2f, 0.4f, 0.2f, 1}) { }

void ManoTap::Display(bool show, bool forceDisable)
{
    Show(show);
    if (m_FlashingScript) {
        m_FlashingScript->Flash(show);
        // `forceDisable` switches the flashing script off even while the hand itself is shown.
        m_FlashingScript->SetEnabled(!forceDisable);
    }
}

void ManoTap::Perform(Phase phase, float progress)
{
    if (progress == 1 && (phase == Hover || phase == Press))
        SetPressed(phase == Hover);
}

} // namespace zanto
