/*
 * Passes assignments and refreshes on to the pedestals, one by index or all in a loop, so the
 * whole of m_Barrels must be filled first.
 */
#include "economy/crowd/barrel_manager.h"

#include "economy/crowd/barrel_object.h"
#include "engine/engine.h"

namespace zanto {

void BarrelManager::FakeStart()
{
    // A panel 500 wide gives 2. The list needs at least one panel.
    m_ratio = m_CrowdCanvas.front()->Size().x / m_baseWidth;
}

void BarrelManager::AssignRestaurantAtBarrel(Restaurant* r, int index, bool overflow)
{
    m_Barrels[index]->AssignRestaurant(r, overflow);
}

void BarrelManager::ShuffleUpdate(int idx)
{
    m_Barrels[idx]->UpdateBalloons(true);
}

void BarrelManager::ManualUpdate()
{
    for (BarrelObject* pedestal : m_Barrels)
        pedestal->UpdateBalloons(false);
}

void BarrelManager::HideAll()
{
    for (BarrelObject* pedestal : m_Barrels)
        pedestal->ShowRestaurant(false);
}

void BarrelManager::ShowAll()
{
    for (BarrelObject* pedestal : m_Barrels)
        pedestal->ShowRestaurant(true);
}

} // namespace zanto
