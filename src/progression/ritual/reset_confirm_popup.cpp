/*
 * Asks for confirmation of a reset: DisplayResetConfirmPopup requests the pop-up layer, the
 * callback shows the content once the frame is up, and Accept closes everything before it starts
 * the reset.
 */
#include "progression/ritual/reset_confirm_popup.h"

#include "engine/engine.h"
#include "progression/ritual/reset_anim_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {

void ResetConfirmPopup::DisplayResetConfirmPopup(bool forced)
{
    // The talisman is suggested before the question because it doubles the seeds that the reset
    // pays.
    SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TalismanSeed, 0, false);
    Ask(PopUpSize::px540, forced, [this] { ShowResetPopup(); });
}

void ResetConfirmPopup::ShowResetPopup()
{
    SetCanvasVisible(true);
    ShowHideReset(true);
}

void ResetConfirmPopup::ShowHideReset(bool show)
{
    m_Content->SetActive(show);
}

// The layer is freed first: the planets will need it for their own question.
void ResetConfirmPopup::Accept()
{
    ForceQuit();
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Close);
    ResetAnimManager::Instance->StartReset();
}

} // namespace zanto
