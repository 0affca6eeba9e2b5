#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

class AlertNewDawnPopup;
class RecTAnim;

enum class AvisoID {
    BuyCarne,
    NewsPublisher,
    OfferLimited,
    OfferNewDawn,
    FinishedIngredient,
    QuestFinished,
    SleepRest,
    BuyRest,
    MAX,
};

// At most one banner of each type is shown.
enum class AvisoType { News, Offers, Finished, Quest, SleepRest, Upgrade, Unknown };

// One slot of the column.
struct AvisoData {
    bool m_Occupied = false;
    int m_RemainingTicks = 0; // -1: until its cause goes away; 0: leaves at the next tick
    AvisoType m_Type = AvisoType::News;
    AvisoID m_ID = AvisoID::BuyCarne;
    int m_RecTAnimID = 0;     // which animator and button show it
    int m_AdditionalData = 0; // the restaurant it is about, if any
};

// The column of alert banners ("avisos") at the side of the screen. A new banner takes the first free slot; when one
// leaves, those below move up; tapping one takes the player to what it is about.
class AvisosController : public TacoBase, public Single<AvisosController> {
public:
    bool TrySubscribeAviso(AvisoID id, int data = 0);
    // Lets the banner leave at the next tick, unless its cause still holds.
    void TryUnsuscribeAviso(AvisoID id);
    void AvisosTick();
    void OnClickAviso(int animatorIdx);

    bool ItsDisplayingAvisos() const;
    // The lower banners lie over the street, which must not take their tap for its own.
    bool WasJustTapped() const;
    void DisplayAlerts(bool show);
    void LockAvisosPermission(bool lock) { m_AvisosLocked = lock; }

    // Slot searches answer -1 when they find nothing. The search by id also looks at free slots.
    static AvisoType GetAvisoType(AvisoID id);
    int GetIndexOfAvisoType(AvisoType type) const;
    int GetIndexOfAvisoType(AvisoID id) const;
    int GetAvailableAvisoIdx() const;

    // With n slots, an animator's animation s enters slot s, n + s moves up from it and 2n + s leaves it.
    std::vector<AvisoData> m_SubscribedAvisos;
    std::vector<RecTAnim*> m_RecTAnimators;
    std::vector<Button*> m_AvisosButtons;
    std::vector<int> m_AvailableAnimators{0, 1, 2, 3, 4};
    AlertNewDawnPopup* m_AlertNewDawnPopup = nullptr;
    bool m_AvisosLocked = false;
    bool m_IsBusy = false;

private:
    int SlotCount() const { return static_cast<int>(m_SubscribedAvisos.size()); }
    int RetrieveRecTAnimatorIdx();
    bool DecreaseTimer(int slot);
    void WatchPurchases();
    Routine NewOrderAvisos(int slot);

    // What a tap does; each answers whether the banner has served its purpose.
    bool FollowAviso(const AvisoData& aviso);
    bool OfferNewDawn();
    Routine DisplayAlertNewDawnPopup(float delay);

    int m_LastRestCount = 0;
    int m_LastCarneCount = 0;
    long long m_TappedInFrame = -1;
};

} // namespace zanto
