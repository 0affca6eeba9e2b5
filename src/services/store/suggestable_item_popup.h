#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

class UIScaleFadeAnim;

// Offers a permanent item at a moment when it would help. The game reports such moments; most are counted, and only
// every few bring an offer. The taco cloner's are not: each level-up that leaves the next one out of reach offers it.
class SuggestableItemPopup : public BasePopup, public Single<SuggestableItemPopup> {
public:
    // `dAux` is the price that the taco cloner would help with; for the lucky events' talisman `bAux` says that the
    // event was a good one.
    void TrySuggestItem(PremiumItemType itemID, double dAux = 0, bool bAux = false);
    void SuggestItem(PremiumItemType itemID);
    void ShowPopupContents();
    void UpdatePanelInfo();
    void DisplayPopup(bool show);

    // Buttons
    void TryPurchase();
    void ClosePopup();
    // Hides the contents and leaves the layer open.
    void SuccessClosePopup();
    void ForceQuit() override;

    int M_TapsForTacoTapper() const { return m_TapsForTacoTapper; }
    int M_ChilisForChiliC() const { return m_ChilisForChiliC; }
    int M_PinatasForPinataT() const { return m_PinatasForPinataT; }
    int M_SuertesForSuerteT() const { return m_SuertesForSuerteT; }
    int M_RestLvUpForTacoC() const { return m_RestLvUpForTacoC; }
    int M_CarnesLvUpForTacoC() const { return m_CarnesLvUpForTacoC; }

    // Reports per suggestion, each at least 1
    int m_TapsForTacoTapper = 2;
    int m_ChilisForChiliC = 3;
    int m_PinatasForPinataT = 5;
    int m_SuertesForSuerteT = 3;
    // Level-up periods that nothing reads: the taco cloner comes at every level-up that leaves the next out of reach.
    int m_RestLvUpForTacoC = 20;
    int m_CarnesLvUpForTacoC = 20;

    PremiumItemType m_SuggestedItem = PremiumItemType::TacoCloner;

    Canvas* m_CanvasFreeTacoTapperPopup = nullptr;
    Raycaster* m_RayCaster = nullptr;
    Image* m_ItemIcon = nullptr;
    Image* m_ItemHeader = nullptr; // the ribbon
    Label* m_ItemTitle = nullptr;  // its words
    Label* m_PurchaseDescription = nullptr;
    ParticleSystem* m_ItemParticles = nullptr;
    UIScaleFadeAnim* m_ItemIconAnimator = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    bool IsTheMoment(PremiumItemType reported, double price, bool flag) const;

    RoutineHandle m_Opening;
    bool m_Shown = false;
};

} // namespace zanto
