#pragma once

#include "core/base/taco_base.h"

namespace zanto {

// One entry of the premium store. It keeps no state of its own: FillData rebuilds it from the game's.
class PremiumItem : public TacoBase {
public:
    virtual void SetAvailable(bool available);
    virtual void SetVisible(bool visible);
    // Entries are placed by their layout group, so these two have nothing to do.
    virtual void SetYPosition(float /*yPos*/) { }
    virtual void ApplyOffset(float /*yOffset*/) { }
    virtual void PurchaseClick();
    virtual bool IsConsumable() const { return m_Consumable; }
    virtual bool IsVisible() const { return m_IsVisible; }
    // Answers whether the entry is shown.
    virtual bool FillData();

    PremiumItemType m_Type = PremiumItemType::WelcomePack;
    std::string m_LanguageSubgroup;
    bool m_Consumable = true;
    bool m_IsVisible = true;

    Canvas* m_ItemCanvas = nullptr;
    Node* m_LayoutElement = nullptr; // inactive, it takes no room in the list
    Button* m_InviPurchaseBtn = nullptr;
    Image* m_VisiblePurchaseBtn = nullptr;
    Sprite m_OnSaleLook; // the button while the item can be bought or used
    Image* m_ItemIcon = nullptr;
    Label* m_ItemName = nullptr;
    Label* m_ItemOffer = nullptr;
    Label* m_ItemBtnLabel = nullptr;
    Label* m_ItemBtnLabelExtra = nullptr;
    Label* m_ItemCost = nullptr;

protected:
    static std::string StoreText(std::string_view key);
};

} // namespace zanto
