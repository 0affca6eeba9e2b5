/*
 * Swings between WaitPrice and WaitBuy as the player's tacos rise above and fall below the price,
 * until a carne is bought. The guide speaks on each load in WaitBuy, so the hint also returns
 * after a restart.
 */
#include "tutorials/steps/tuto_extra_carne.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr int NextCarne = 2;
constexpr int NewCarnePhrase = 3;

bool CanAffordNextCarne()
{
    return GameData::Instance->CanAfford(CarneManager::Instance->GetCarneCost2(NextCarne));
}

} // namespace

TUTOExtraCarne::TUTOExtraCarne() : TUTOBase({&SaveDataManager::SaveTutoExtraCarne, &SaveDataManager::GetTutoExtraCarne})
{
}

void TUTOExtraCarne::LoadTutoPart(bool)
{
    const int part = GetCurTutoPart();
    // A player whose last unlocked carne is already 3 or more has no use for the hint and goes to
    // Done; with 2 or less the lesson waits for the price.
    if (part == Begin)
        MoveToPart(CarneManager::Instance->GetLastUnlockedCarne() > NextCarne ? Done : WaitPrice);
    else if (part == WaitPrice && CanAffordNextCarne())
        MoveToPart(WaitBuy);
    else if (part == WaitBuy)
        TacoPeopleManager::Instance->MakeTutorial(NewCarnePhrase, false);
}

void TUTOExtraCarne::IncidentCheck(Incident incident, int aux)
{
    const int part = GetCurTutoPart();
    if (part == WaitPrice && incident == Incident::TacoAmount && CanAffordNextCarne())
        MoveToPart(WaitBuy);
    else if (part == WaitBuy && incident == Incident::BuyCarne)
        MoveToPart(Done);
    else if (part == WaitBuy && incident == Incident::SpendTacos && aux != Index(SpendType::BuyCarne)
             && !CanAffordNextCarne())
        MoveToPart(WaitPrice);
}

} // namespace zanto
