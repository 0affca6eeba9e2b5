/*
 * Paints one minimap icon from the status UIMapManager hands it, and sends clicks back there by
 * m_ID. ShowStatus sets badge, tint and gift together, so they always reflect the same status.
 */
#include "economy/city/map_button_data.h"

#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/tweens/image_anim.h"
#include "economy/city/ui_map_manager.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr Color Dimmed = Color::Hex(0x9a8cb8);
constexpr Color Shadow = Color::Hex(0x3a1a55);

// An empty sprite means no badge, as for an awake restaurant.
Sprite Badge(MapIconStatus status, bool gift)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    switch (status) {
    case MapIconStatus::SLEEP: return sprites.m_MapIcon_Sleep;
    case MapIconStatus::FORSALE: return gift ? sprites.m_MapIcon_OnSale_Gift : sprites.m_MapIcon_OnSale;
    case MapIconStatus::UNKNOWN: return gift ? sprites.m_MapIcon_Gift : Sprite{};
    default: return {};
    }
}

} // namespace

void MapButtonData::MapButtonClick()
{
    UIMapManager::Instance->MapButtonPressed(m_ID);
}

bool MapButtonData::HasAGift() const
{
    // With a global count of 8, icons 0 to 7 show no gift even when flagged.
    return m_HasAGift && m_ID >= SaveDataManager::Instance->GetGlobalRestaurantCount();
}

void MapButtonData::ShowStatus(MapIconStatus status)
{
    const bool gift = HasAGift();
    m_StatusImage->sprite = Badge(status, gift);
    m_StatusImage->SetNaturalSize();
    m_ButtonImage->color = status == MapIconStatus::AWAKE ? Color::White() : Dimmed;
    // Reads the button's tint, so it must follow the line above.
    m_IconRestImage->color = status == MapIconStatus::UNKNOWN ? Shadow : m_ButtonImage->color;
    m_IconRestImage->ink = status == MapIconStatus::UNKNOWN ? Ink::Silhouette : Ink::Plain;
    // Unflagged icons skip this, since they may have no gift image; flagged ones also pass false,
    // which stops the animation.
    if (m_HasAGift)
        DisplayGift(gift && status == MapIconStatus::FORSALE);
}

void MapButtonData::DisplayGift(bool show)
{
    if (!m_GiftImage) {
        Log::Warn("Gift Image missing in map button {}", m_ID);
        return;
    }
    m_GiftImage->SetEnabled(show);
    if (show)
        m_GiftImageAnim->Play(0);
    else
        m_GiftImageAnim->Stop();
}

} // namespace zanto
