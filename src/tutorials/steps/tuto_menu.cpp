/*
 * Keeps the main menu button disabled while the step is Locked, then flashes its alert until an
 * overlay opens. Begin and Opened are passing parts that move on as soon as they are loaded.
 */
#include "tutorials/steps/tuto_menu.h"

#include "core/effects/flashing_image.h"
#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_more_buttons.h"

namespace zanto {

TUTOMenu::TUTOMenu() : TUTOBase({&SaveDataManager::SaveTutoMenu, &SaveDataManager::GetTutoMenu}) { }

void TUTOMenu::LoadTutoPart(bool)
{
    const int part = GetCurTutoPart();
    Director().m_MenuButtons->EnableMainButton(part != Locked);
    FlashingImage& alert = *Director().m_MenuBtnAlert;
    alert.m_Img->SetEnabled(part == WaitOpen);
    alert.Flash(part == WaitOpen);
    // Begin (1) becomes WaitOpen (2) and Opened (3) becomes Done (4), so neither part waits for an
    // incident.
    if (part == Begin || part == Opened)
        MoveToPart(part + 1);
}

void TUTOMenu::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::OverlayOpened)
        Advance(WaitOpen, Opened);
}

} // namespace zanto
