/*
 * Shows the pennant with at least one restaurant or after any reset, even while the count is zero.
 */
#include "services/store/banderin_store_helper.h"

#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "engine/node.h"

namespace zanto {

void BanderinStoreHelper::DisplayBanderin()
{
    m_BanderinObject->SetActive(CityBuilder::Instance->m_RestaurantCount > 0 || GameData::Instance->m_GameResets > 0);
}

} // namespace zanto
