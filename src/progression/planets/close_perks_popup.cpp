/*
 * Passes Ask a callback that shows the canvas and the question's content; closing hides that
 * content again through the same switch.
 */
#include "progression/planets/close_perks_popup.h"

#include "engine/engine.h"

namespace zanto {

bool ClosePerksPopup::DisplayClosePerksPopup(bool forced)
{
    return Ask(PopUpSize::px480, forced, [this] { ShowClosePerksPopup(); });
}

void ClosePerksPopup::ShowClosePerksPopup()
{
    SetCanvasVisible(true);
    ShowHideClosePerks(true);
}

void ClosePerksPopup::ShowHideClosePerks(bool show)
{
    m_Content->SetActive(show);
}

} // namespace zanto
