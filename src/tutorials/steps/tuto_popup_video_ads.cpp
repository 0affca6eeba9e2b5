/*
 * Grants permission to explain video ads until a popup finishes. The incident's aux is ignored, so
 * the first PopupFinished this step receives moves it to Done.
 */
#include "tutorials/steps/tuto_popup_video_ads.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"

namespace zanto {

TUTOPopupVideoAds::TUTOPopupVideoAds()
    : TUTOBase({&SaveDataManager::SaveTutoPopupVideoAd, &SaveDataManager::GetTutoPopupVideoAd})
{
}

void TUTOPopupVideoAds::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::PopupFinished)
        Advance(Unexplained, Done);
}

bool TUTOPopupVideoAds::GetTutoVideoAdPopupPermission() const
{
    return GetCurTutoPart() == Unexplained;
}

} // namespace zanto
