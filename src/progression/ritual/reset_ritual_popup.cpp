/*
 * Shows what a ritual would cost and bring: the tacos held now, which the reset sets to zero, and
 * the seeds from RitualYield. Both are read when the content is shown and blanked when it is
 * hidden.
 */
#include "progression/ritual/reset_ritual_popup.h"

#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/ritual/cosmic_seeds.h"
#include "progression/ritual/reset_anim_manager.h"

namespace zanto {

void ResetRitualPopup::DisplayResetRitualPopup(bool forced)
{
    // No new ritual is offered once a reset is under way.
    if (!ResetAnimManager::Instance->m_OnResetZone)
        Ask(PopUpSize::px630, forced, [this] { ShowResetPopup(); });
}

void ResetRitualPopup::ShowResetPopup()
{
    SetCanvasVisible(true);
    ShowHideReset(true);
}

void ResetRitualPopup::ShowHideReset(bool show)
{
    m_Content->SetActive(show);
    m_TacoAmount->SetText(show ? GetInlineStr(InlineGraphID::TACO) + To4DFormat(GameData::Instance->m_TacosAmount)
                               : "");
    m_SeedAmount->SetText(show ? SeedText(RitualYield()) : "");
}

} // namespace zanto
