/*
 * Waits for happiness to run out, shows a guide pop-up, and gives a free boost once that pop-up
 * has finished.
 */
#include "tutorials/steps/tuto_zero_energy.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {
namespace {

constexpr int Popup = 9;

} // namespace

TUTOZeroEnergy::TUTOZeroEnergy() : TUTOBase({&SaveDataManager::SaveTutoZeroEnergy, &SaveDataManager::GetTutoZeroEnergy})
{
}

void TUTOZeroEnergy::LoadTutoPart(bool)
{
    if (GetCurTutoPart() == Explain) {
        Director().DisplayGuidePopup(Popup, this, GiftType::none, false, false);
    } else if (GetCurTutoPart() == Grant) {
        // Grant is already saved when this runs, so a restart before Done still leads to the gift.
        UIStoreManager::Instance->GiveABoostItemForFree(Index(BoostPrize::Carnaval));
        MoveToPart(Done);
    }
}

void TUTOZeroEnergy::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::NoHappiness)
        Advance(Watching, Explain);
    else if (incident == Incident::PopupFinished)
        Advance(Explain, Grant);
}

bool TUTOZeroEnergy::HappinessAllowed() const
{
    // True from Watching on; the director also uses it to unlock the chefs and the lucky chance.
    return GetCurTutoPart() > Locked;
}

bool TUTOZeroEnergy::ItsAPopupPart() const
{
    return GetCurTutoPart() == Explain;
}

} // namespace zanto
