/*
 * Derives two menu buttons from two sources: the ritual button follows the number of restaurants
 * standing now, the perks button follows the saved stage. The perks button therefore stays open
 * after a ritual even when there are too few restaurants for the next one.
 */
#include "tutorials/steps/tuto_game_reset.h"

#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_more_buttons.h"

namespace zanto {
namespace {

constexpr int SixthRestaurant = 5;

} // namespace

TUTOGameReset::TUTOGameReset() : TUTOBase({&SaveDataManager::SaveTutoGameReset, &SaveDataManager::GetTutoGameReset}) { }

void TUTOGameReset::LoadTutoPart(bool)
{
    Director().m_MenuButtons->EnableResetRitualButton(CanPerformReset());
    Director().m_MenuButtons->EnablePerksButton(GetCurStageTutoPart() >= LocalStage::SpaceAllowed);
}

void TUTOGameReset::IncidentCheck(Incident incident, int aux)
{
    // The stage does not change here, so the load is called directly to refresh the buttons. The
    // count must already include the new restaurant.
    if (incident == Incident::BuyRestaurant && aux == SixthRestaurant)
        LoadTutoPart(false);
    else if (incident == Incident::RitualDone)
        MoveToStagePart(LocalStage::SpaceAllowed);
}

void TUTOGameReset::MoveToStagePart(LocalStage stage)
{
    MoveToPart(Index(stage));
}

TUTOGameReset::LocalStage TUTOGameReset::GetCurStageTutoPart() const
{
    return static_cast<LocalStage>(GetCurTutoPart());
}

// Index 5 is the sixth restaurant: a count of 5 is not enough, 6 is.
bool TUTOGameReset::CanPerformReset() const
{
    return CityBuilder::Instance->m_RestaurantCount > SixthRestaurant;
}

} // namespace zanto
