#pragma once

#include "core/base/taco_base.h"

#include <array>

namespace zanto {

class PremiumItem;

inline constexpr int PremiumItemCount = 15;
inline constexpr int TopTacoTapLevel = 3; // the taco tapper is bought in three steps, each an item of the store

// Grants the premium items, at once and free, and runs the one-day offer of the welcome pack.
class PremiumStoreManager : public TacoBase, public Single<PremiumStoreManager> {
public:
    // Start, tick and exit
    // Takes the time away off the offer, in the frame that saves it as counted; the store itself opens later.
    void CountTimeAway();
    void InitializeManager();
    void CheckTemporaryItems();
    void ExitProtocol();

    // The widgets
    void RefreshManager();
    void RefreshData();

    // The welcome pack
    bool IsWelcomePackExpired() const { return m_WelcomePackExpired; }
    void TrySubscribeOfferLimitedAlert();

    // Grants an item, named as its PremiumItemType, and celebrates it.
    void ApplyTransactionComplete(std::string_view itemID);
    void ApplyTransactionComplete(PremiumItemType item);
    void ToggleTacoTap();

    // The grants themselves
    void PurchaseWelcomePack();
    void PurchaseBasicPack();
    void PurchaseChilicoins(int amount);
    void PurchaseTacoCloner();
    void PurchaseTacoTap(int lvl);
    void PurchaseAutoTap();
    void PurchaseChiliCloner();
    void PurchaseTalismanPinata();
    void PurchaseTalismanSuerte();
    void PurchaseTalismanSeed();

    std::array<PremiumItem*, PremiumItemCount> m_PremiumItems{}; // by PremiumItemType
    std::array<int, 4> m_ChilicoinsValues{60, 180, 420, 960};
    int m_WelcomePackChilicoins = 30;
    int m_MinWelcomePacksToDisplayAviso = 28800;

    bool m_WelcomePackExpired = false;
    int m_WelcomePackTicks = 0;

private:
    // Runs the item's grant and answers the amount for the success pop-up.
    int Grant(PremiumItemType item);
    void LoadWelcomePack();
    void EndWelcomePack();
    void ShowCountdown();
    PremiumItem& Widget(PremiumItemType item) const { return *m_PremiumItems[Index(item)]; }

    // Until the store has opened, the offer is neither counted down nor saved on leaving.
    bool m_Loaded = false;
};

} // namespace zanto
