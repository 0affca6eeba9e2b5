#pragma once

#include "services/store/premium_item.h"

// The store entries that are taken once and owned for good.
namespace zanto {

class PermanentItem : public PremiumItem {
public:
    PermanentItem() { m_Consumable = false; }

    void SetAvailable(bool available) override;

protected:
    void ShowOwned(bool owned);
    void ClearPrice();
};

class PremiumClonerItem : public PermanentItem {
public:
    bool FillData() override;

    std::string m_DescriptionSubgroup;
};

class PremiumTalismanItem : public PermanentItem {
public:
    bool FillData() override;
};

// A rung of the tapper ladder, shown only once the rung below is owned.
class TapperItem : public PermanentItem {
public:
    void SetVisible(bool visible) override;

protected:
    // Name, description and picture of tapper 1 to 4.
    void Describe(int rung);
};

// The first rung's entry also stands for whichever level is owned, and is its on and off switch.
class PremiumTacoTapItem : public TapperItem {
public:
    bool FillData() override;
    void PurchaseClick() override;
    void SetMainTacoTapInfo(int status);
    void ToggleActiveText(bool active);
};

class PremiumAutoTapItem : public TapperItem {
public:
    bool FillData() override;
};

} // namespace zanto
