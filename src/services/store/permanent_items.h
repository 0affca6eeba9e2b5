#pragma once

#include "services/store/premium_item.h"

// The store entries that are taken once and owned for good.
namespace zanto {

// An entry that is marked as owned once it has been taken.
class PermanentItem : public PremiumItem {
public:
    PermanentItem() { m_Consumable = false; }

    void SetAvailable(bool available) override;

protected:
    void ShowOwned(bool owned);
    void ClearPrice();
};

// The taco cloner or the coin cloner.
class PremiumClonerItem : public PermanentItem {
public:
    bool FillData() override;

    std::string m_DescriptionSubgroup;
};

// One of the three talismans.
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

// The top rung: the tapper that rolls by itself.
class PremiumAutoTapItem : public TapperItem {
public:
    bool FillData() override;
};

} // namespace zanto
