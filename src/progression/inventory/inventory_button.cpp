/*
 * Dresses one button of the inventory as an ingredient, relic or perk. SetupVisualInfo turns a
 * list position into an item id, UpdateStatus chooses the look by what the player owns, and the
 * three kinds all end in ShowItem. A click reports the button's index, not the item's id.
 */
#include "progression/inventory/inventory_button.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/inventory_data.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/perks/perk_manager.h"

namespace zanto {

void InventoryButton::SetupVisualInfo(InventoryItemType type, int listPos, int btnIdx)
{
    m_ItemIdx = InventoryData::Instance->GetIDWithListOrder(type, listPos);
    m_BtnIdx = btnIdx;
    m_Frame->sprite = SpriteResources::Instance->m_InventoryContainer[m_ContainerIdxs[Index(type)]];
    GetNode().SetActive(true);
    // Clears a highlight left from the item that the button showed before.
    HighlightButton(false);
    UpdateStatus(type);
}

void InventoryButton::UpdateStatus(InventoryItemType type)
{
    // Hide leaves -1 here, and that id must not reach the lookups below.
    if (m_ItemIdx < 0)
        return;
    // Only a discovered ingredient turns the count on again, so a button that changes to a relic
    // or perk does not keep the old number.
    m_HolderCanvas->SetActive(false);
    if (type == InventoryItemType::Ingredient)
        UpdateIngrStatus();
    else if (type == InventoryItemType::Relic)
        UpdateRelicStatus();
    else
        UpdatePerkStatus();
}

void InventoryButton::UpdateIngrStatus()
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    // An undiscovered ingredient cannot be selected, unlike a locked relic or perk.
    if (!Inventory::Instance->IsIngredientUnlocked(m_ItemIdx))
        return ShowItem(sprites.m_EmptySprite, true, false);

    const int count = Inventory::Instance->GetIngredientAmount(m_ItemIdx);
    ShowItem(sprites.m_IngredientSprites[InventoryData::Instance->GetSpriteID(SlotType::Ingredient, m_ItemIdx)],
             count > 0, true);
    m_HolderCanvas->SetActive(true);
    // Copies the tint that ShowItem has just chosen, so it has to come after that call.
    m_AmountHolder->color = m_Icon->color;
    m_ItemAmount->SetText(std::to_string(count));
}

void InventoryButton::UpdateRelicStatus()
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    if (!Inventory::Instance->IsRelicAcquired(m_ItemIdx))
        return ShowItem(sprites.m_RelicLocked, true, true);
    // A relic that is owned but not at hand gets m_AuxColor, yet can still be selected.
    ShowItem(sprites.m_RelicsSprites[InventoryData::Instance->GetSpriteID(SlotType::Relic, m_ItemIdx)],
             Inventory::Instance->IsRelicAvailable(m_ItemIdx), true);
}

void InventoryButton::UpdatePerkStatus()
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    if (!PerkManager::Instance->IsThisPerkUnlocked(m_ItemIdx))
        return ShowItem(sprites.m_PerkMistery, true, true);
    ShowItem(sprites.m_PerkSprites[InventoryData::Instance->GetSpriteID(SlotType::Perk, m_ItemIdx)], true, true);
}

void InventoryButton::ShowItem(Sprite icon, bool inStock, bool selectable)
{
    m_Icon->sprite = icon;
    m_Icon->color = inStock ? m_DefaultColor : m_AuxColor;
    m_Btn->interactable = selectable;
}

void InventoryButton::Hide()
{
    m_ItemIdx = -1;
    GetNode().SetActive(false);
}

void InventoryButton::HighlightButton(bool highlight)
{
    m_HighlightImage->SetEnabled(highlight);
}

void InventoryButton::DisableBtn(bool disable)
{
    // Lasts until the next status update, since ShowItem writes the same field.
    m_Btn->interactable = !disable;
}

void InventoryButton::OnButtonClick()
{
    UIInventoryManager::Instance->ItemClick(m_BtnIdx);
}

} // namespace zanto
