/*
 * Turns the lesson's part into the kitchen's layout and the city's arrow permission on each load,
 * and explains the kitchen after the first press of the edit button. The parts after Basic are set
 * from outside, by the chefs and ingredients lessons.
 */
#include "tutorials/steps/tuto_edit.h"

#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"

#include <algorithm>

namespace zanto {
namespace {

constexpr int Popup = 4;

} // namespace

TUTOEdit::TUTOEdit() : TUTOBase({&SaveDataManager::SaveTutoEdit, &SaveDataManager::GetTutoEdit}) { }

void TUTOEdit::LoadTutoPart(bool cameFromOffline)
{
    const int part = GetCurTutoPart();
    // Parts up to Basic (3) are raised to 3 and give layout 0; WithChef (4) gives 1 and WithSlots
    // (5) gives 2. Reordering the enum would change the layouts.
    UIRestaurantEditManager::Instance->m_Layout = std::clamp<int>(part, Basic, WithSlots) - Basic;
    CityBuilder::Instance->m_ArrowsPermission = part > Locked;
    // A restart drops the open popup and waits for the next press.
    if (part == Explain && cameFromOffline)
        MoveToPart(WaitOpen);
    else if (part == Explain)
        Director().DisplayGuidePopup(Popup, this, GiftType::none, false, false);
}

void TUTOEdit::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::EditButtonPressed)
        Advance(WaitOpen, Explain);
    else if (incident == Incident::PopupFinished)
        Advance(Explain, Basic);
}

} // namespace zanto
