/*
 * Shows or hides a restaurant's chef and loops the fire's sprites, at most eight a second.
 */
#include "economy/restaurants/ui_kitchen_rest.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {

void UI_KitchenRest::SetChef(int restID)
{
    m_ChefImg->sprite = SpriteResources::Instance->m_RestChefsBig[restID];
    m_ChefImg->SetEnabled(true);
}

void UI_KitchenRest::DisableChef()
{
    m_ChefImg->SetEnabled(false);
}

void UI_KitchenRest::OnFrame(float dt)
{
    m_ETA += dt;
    if (m_ETA < m_Time)
        return;
    // Time beyond m_Time is dropped, so a long frame still moves the fire one picture.
    m_ETA = 0;
    m_SpriteIdx = (m_SpriteIdx + 1) % m_FireSprites.size();
    m_Fire->sprite = m_FireSprites[m_SpriteIdx];
}

} // namespace zanto
