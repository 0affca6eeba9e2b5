#pragma once

#include "services/store/premium_item.h"

// The store entries that hand out chili coins and tacos.
namespace zanto {

// An entry that is used up as it is taken.
class ConsumableItem : public PremiumItem {
public:
    // One that cannot be taken is not shown at all.
    void SetAvailable(bool available) override { PremiumItem::SetVisible(available); }
};

// Chili coins and tacos in one.
class PremiumBasicPackItem : public ConsumableItem {
public:
    bool FillData() override;
};

// The basic pack's contents, on offer once.
class PremiumWelcomePackItem : public PremiumBasicPackItem {
public:
    void SetVisible(bool visible) override;
    bool FillData() override;
};

// One of the heaps of chili coins.
class PremiumChilicoinItem : public ConsumableItem {
public:
    bool FillData() override;

    int m_ChilicoinID = 0; // into PremiumStoreManager::m_ChilicoinsValues
};

} // namespace zanto
