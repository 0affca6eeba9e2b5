/*
 * Shows the city's button for the expedition and opens and closes its panel, refreshing the
 * expedition's visuals before the panel appears. Each frame first closes a panel that has lost the
 * city beneath it, then settles the button and, only while that is visible, its alert.
 */
#include "progression/expedition/temple_signpost.h"

#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/expedition/taco_statue_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

void TempleSignpost::Open()
{
    // The drawer would lie over the panel's button, as over a screen's.
    UIMoreButtons::Instance()->Dismiss();
    TacoStatueManager::Instance->UpdateVisuals();
    m_Panel->SetActive(true);
    m_PanelAnim->Play("Open");
}

void TempleSignpost::Close()
{
    m_Panel->SetActive(false);
    // An open panel holds the finger by being active. This stamp holds it for the rest of the
    // closing frame, so a tap that closes the panel does not also act on the city.
    m_ClosedInFrame = Time::Frame();
}

bool TempleSignpost::HoldsTheFinger() const
{
    return m_Panel->IsActive() || m_ClosedInFrame == Time::Frame();
}

void TempleSignpost::OnFrame(float)
{
    const GameData& game = *GameData::Instance;
    const bool inCity = UIDisplayController::Instance->IsCityDisplayed();
    if (m_Panel->IsActive() && (!inCity || game.m_MenuDisplayed))
        Close();

    m_Button->SetActive(inCity && !game.m_IsLoading && TutorialManager::Instance->m_TUTOGameReset->CanPerformReset());
    if (!m_Button->IsActive())
        return;
    using enum TacoStatueManager::Stage;
    const TacoStatueManager& statue = *TacoStatueManager::Instance;
    m_Alert->SetActive(statue.GetStage() == Arrived
                       || (statue.GetStage() == NotStarted && game.CanAfford(statue.GetExpeditionCost())));
}

} // namespace zanto
