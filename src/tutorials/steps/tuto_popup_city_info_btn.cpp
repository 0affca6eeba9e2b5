/*
 * Allows the explanation only while the part is Explaining, and a woken restaurant ends it. This
 * class never leaves Locked by itself; a wake-up in that part changes nothing.
 */
#include "tutorials/steps/tuto_popup_city_info_btn.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"

namespace zanto {

TUTOPopupCityInfoBtn::TUTOPopupCityInfoBtn()
    : TUTOBase({&SaveDataManager::SaveTutoPopupCityInfoPart, &SaveDataManager::GetTutoPopupCityInfoBtn})
{
}

void TUTOPopupCityInfoBtn::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::WakeUpRestaurant)
        Advance(Explaining, Done);
}

bool TUTOPopupCityInfoBtn::GetTutoPopupCityInfoPermissions() const
{
    return GetCurTutoPart() == Explaining;
}

} // namespace zanto
