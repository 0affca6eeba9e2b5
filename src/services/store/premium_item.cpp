/*
 * Gives store entries their shared behaviour: availability governs the clickable button,
 * visibility governs the whole entry, and a purchase goes to PremiumStoreManager by name.
 * Subclasses extend FillData and call back to this one for the name.
 */
#include "services/store/premium_item.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/store/premium_store_manager.h"

namespace zanto {

void PremiumItem::SetAvailable(bool available)
{
    m_InviPurchaseBtn->interactable = available;
}

void PremiumItem::SetVisible(bool visible)
{
    m_InviPurchaseBtn->SetEnabled(visible);
    m_VisiblePurchaseBtn->SetEnabled(visible);
    // The canvas and layout node are optional; an entry without them only switches its buttons.
    if (m_ItemCanvas)
        m_ItemCanvas->SetEnabled(visible);
    if (m_LayoutElement)
        m_LayoutElement->SetActive(visible);
    m_IsVisible = visible;
}

void PremiumItem::PurchaseClick()
{
    PremiumStoreManager::Instance->ApplyTransactionComplete(EnumName(m_Type));
}

bool PremiumItem::FillData()
{
    m_ItemName->SetText(StoreText(m_LanguageSubgroup));
    return true;
}

std::string PremiumItem::StoreText(std::string_view key)
{
    return LanguageData::GetLanguage("StoreItems", key);
}

} // namespace zanto
