/*
 * Keeps a column of alert banners, each holding one slot and one animator taken from a pool.
 * Subscribing fills the first free slot; AvisosTick counts the timers down and takes out one
 * banner at a time. Tapping and unsubscribing only set the remaining ticks to 0, so the removal
 * itself is left to the tick and NewOrderAvisos. While that routine runs, m_IsBusy stops ticks and
 * new subscriptions, because the slots are about to shift.
 */
#include "ui/avisos/avisos_controller.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/tweens/rect_anim.h"
#include "economy/carnes/carne_manager.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "progression/quests/quest_manager.h"
#include "services/store/alert_new_dawn_popup.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

#include <algorithm>

namespace zanto {
namespace {

constexpr int NoTimer = -1;
constexpr float LeaveSeconds = 0.5f;
constexpr float MoveUpSeconds = 1;

struct AvisoKind {
    AvisoType type;
    int ticks;
};

// Indexed by AvisoID, so the rows must follow the order of that enum. Kinds that share a type shut
// each other out: while a NewsPublisher banner is up, BuyCarne gets none. Ticks are counted in
// calls to AvisosTick.
constexpr std::array<AvisoKind, Index(AvisoID::MAX)> Kinds{{
    {AvisoType::News, NoTimer},      // BuyCarne
    {AvisoType::News, 10},           // NewsPublisher
    {AvisoType::Offers, NoTimer},    // OfferLimited
    {AvisoType::Offers, NoTimer},    // OfferNewDawn
    {AvisoType::Finished, 20},       // FinishedIngredient
    {AvisoType::Quest, NoTimer},     // QuestFinished
    {AvisoType::SleepRest, NoTimer}, // SleepRest
    {AvisoType::Upgrade, NoTimer},   // BuyRest
}};

int FirstSlot(const std::vector<AvisoData>& slots, const auto& matches)
{
    const auto found = std::ranges::find_if(slots, matches);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// Kinds without a lasting cause to check answer false, so a request to unsubscribe them is not
// held back.
bool CauseStillHolds(AvisoID id)
{
    switch (id) {
    case AvisoID::BuyCarne: return CarneManager::Instance->CanAffordNextCarneForSale();
    case AvisoID::SleepRest: return GameData::Instance->GetSleepingRestaurants() > 0;
    case AvisoID::BuyRest: return CityBuilder::Instance->CanAffordNextRestaurantForSale();
    default: return false;
    }
}

void ShowSalsaSlots(int restaurant)
{
    UIMapManager::Instance->VisitRestaurant(restaurant);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::RestaurantEdit);
    UIRestaurantEditManager::Instance->RestaurantClick(restaurant);
    UIRestaurantEditManager::Instance->ShowRestInfo(RestInfo::SalsaEdit);
}

} // namespace

AvisoType AvisosController::GetAvisoType(AvisoID id)
{
    return InRange(Kinds, Index(id)) ? Kinds[Index(id)].type : AvisoType::Unknown;
}

int AvisosController::GetIndexOfAvisoType(AvisoType type) const
{
    return FirstSlot(m_SubscribedAvisos, [&](const AvisoData& slot) { return slot.m_Occupied && slot.m_Type == type; });
}

int AvisosController::GetIndexOfAvisoType(AvisoID id) const
{
    return FirstSlot(m_SubscribedAvisos, [&](const AvisoData& slot) { return slot.m_Type == GetAvisoType(id); });
}

int AvisosController::GetAvailableAvisoIdx() const
{
    return FirstSlot(m_SubscribedAvisos, [](const AvisoData& slot) { return !slot.m_Occupied; });
}

bool AvisosController::ItsDisplayingAvisos() const
{
    return std::ranges::any_of(m_SubscribedAvisos, &AvisoData::m_Occupied);
}

void AvisosController::DisplayAlerts(bool show)
{
    for (Button* button : m_AvisosButtons) {
        button->SetEnabled(show);
        button->GetImage()->SetEnabled(show);
    }
}

// True means that a banner of this type is up, not that this call put it there: an earlier one
// keeps its own id, data and timer. False means locked, unknown, busy or full, and nothing has
// changed.
bool AvisosController::TrySubscribeAviso(AvisoID id, int data)
{
    const AvisoType type = GetAvisoType(id);
    if (m_AvisosLocked || type == AvisoType::Unknown)
        return false;
    if (m_IsBusy) {
        Log::Info("Avisos Controller is Busy try later");
        return false;
    }
    if (GetIndexOfAvisoType(type) >= 0)
        return true;
    const int slot = GetAvailableAvisoIdx();
    if (slot < 0)
        return false;

    const int animator = RetrieveRecTAnimatorIdx();
    m_SubscribedAvisos[slot] = {true, Kinds[Index(id)].ticks, type, id, animator, data};
    m_RecTAnimators[animator]->Play(slot);
    m_AvisosButtons[animator]->GetImage()->sprite = SpriteResources::Instance->m_AvisosSprites[id];
    AudioManager::Instance->PlaySFXFromGroup(SFXGroups::Avisos);
    return true;
}

// Takes the last entry, so from a fresh pool of 0 to 4 the first banner gets animator 4 while
// standing in slot 0. The pool must not be empty, which holds as long as there are no more slots
// than animators.
int AvisosController::RetrieveRecTAnimatorIdx()
{
    const int animator = m_AvailableAnimators.back();
    m_AvailableAnimators.pop_back();
    return animator;
}

void AvisosController::TryUnsuscribeAviso(AvisoID id)
{
    const int slot =
        FirstSlot(m_SubscribedAvisos, [&](const AvisoData& aviso) { return aviso.m_Occupied && aviso.m_ID == id; });
    if (slot >= 0 && !CauseStillHolds(id))
        m_SubscribedAvisos[slot].m_RemainingTicks = 0;
}

void AvisosController::AvisosTick()
{
    if (m_IsBusy)
        return;
    WatchPurchases();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (m_SubscribedAvisos[slot].m_Occupied && DecreaseTimer(slot)) {
            // Removal shifts the slots, so the pass ends here; the slots after this one lose no
            // tick this time.
            Start(NewOrderAvisos(slot));
            return;
        }
    }
}

void AvisosController::WatchPurchases()
{
    const int restaurants = CityBuilder::Instance->m_RestaurantCount;
    // Asking again on every tick is harmless, as a type that is already up is left alone.
    // Otherwise the banner is withdrawn only when the count has changed: going from 3 to 4
    // restaurants withdraws it, while merely being unable to afford the next one does not.
    if (CauseStillHolds(AvisoID::BuyRest))
        TrySubscribeAviso(AvisoID::BuyRest);
    else if (std::exchange(m_LastRestCount, restaurants) != restaurants)
        TryUnsuscribeAviso(AvisoID::BuyRest);

    const int carnes = CarneManager::Instance->GetLastUnlockedCarne();
    // The tutorial can hold the banner back but not take one down: TryUnsuscribeAviso keeps it
    // while the purchase is affordable.
    if (CauseStillHolds(AvisoID::BuyCarne) && TutorialManager::Instance->CanDisplayCarneAviso())
        TrySubscribeAviso(AvisoID::BuyCarne);
    else if (std::exchange(m_LastCarneCount, carnes) != carnes)
        TryUnsuscribeAviso(AvisoID::BuyCarne);
}

// Answers whether the banner is due to leave. A timer of 10 is due on its tenth counted tick, and
// one already at 0 is due at once.
bool AvisosController::DecreaseTimer(int slot)
{
    int& ticks = m_SubscribedAvisos[slot].m_RemainingTicks;
    if (ticks != NoTimer)
        ticks = std::max(ticks - 1, 0);
    return ticks == 0;
}

// With five slots, a banner leaving slot 1 plays animation 11, and those in slots 2 to 4 play 7 to
// 9.
Routine AvisosController::NewOrderAvisos(int slot)
{
    m_IsBusy = true;
    const int leaving = m_SubscribedAvisos[slot].m_RecTAnimID;
    m_RecTAnimators[leaving]->Play(2 * SlotCount() + slot);
    co_await Seconds(LeaveSeconds);

    m_AvailableAnimators.push_back(leaving);
    for (int below = slot + 1; below < SlotCount(); ++below) {
        if (const AvisoData& aviso = m_SubscribedAvisos[below]; aviso.m_Occupied)
            m_RecTAnimators[aviso.m_RecTAnimID]->Play(SlotCount() + below);
    }
    // The empty slot added at the end keeps the slot count constant, on which the animation
    // numbers depend.
    m_SubscribedAvisos.erase(m_SubscribedAvisos.begin() + slot);
    m_SubscribedAvisos.emplace_back();
    co_await Seconds(MoveUpSeconds);
    m_IsBusy = false;
}

bool AvisosController::WasJustTapped() const
{
    return m_TappedInFrame == Time::Frame();
}

// Buttons belong to animators, not to slots, so the banner is looked up by its animator.
void AvisosController::OnClickAviso(int animatorIdx)
{
    // Recorded before the early return, so that WasJustTapped also covers a tap that leads
    // nowhere.
    m_TappedInFrame = Time::Frame();
    if (GameData::Instance->ValidatingPinataClick)
        return;
    const int slot = FirstSlot(m_SubscribedAvisos, [&](const AvisoData& aviso) {
        return aviso.m_Occupied && aviso.m_RecTAnimID == animatorIdx;
    });
    if (slot >= 0 && FollowAviso(m_SubscribedAvisos[slot]))
        m_SubscribedAvisos[slot].m_RemainingTicks = 0;
}

// BuyCarne, QuestFinished and a still valid SleepRest or BuyRest answer false: the tap only leads
// to the place, so the banner stays until it is withdrawn.
bool AvisosController::FollowAviso(const AvisoData& aviso)
{
    UIDisplayController& display = *UIDisplayController::Instance;
    switch (aviso.m_ID) {
    case AvisoID::BuyCarne:
        display.DisplayTaco(false);
        UIOverlayManager::Instance->ButtonClicked(OverlayID::Carne);
        UICarneManager::Instance->UpdateCarneIcons();
        return false;
    case AvisoID::OfferLimited:
        UIOverlayManager::Instance->ButtonClicked(OverlayID::Store);
        UIStoreManager::Instance->DisplayPremiumStore(true);
        return true;
    case AvisoID::OfferNewDawn: return OfferNewDawn();
    case AvisoID::FinishedIngredient: ShowSalsaSlots(aviso.m_AdditionalData); return true;
    case AvisoID::QuestFinished:
        QuestManager::Instance->QuestButtonClick();
        display.DisplayChoza(false);
        return false;
    case AvisoID::SleepRest:
        if (!CauseStillHolds(AvisoID::SleepRest))
            return true;
        display.DisplayCity(false);
        CityBuilder::Instance->GoToNextSleepingRestaurant();
        return false;
    case AvisoID::BuyRest:
        if (CityBuilder::Instance->GoToNextRestaurantForSale() == -1)
            return true;
        display.DisplayCity(false);
        return false;
    default: return false;
    }
}

bool AvisosController::OfferNewDawn()
{
    PopUpManager& popups = *PopUpManager::Instance;
    const float delay = popups.DisplayPopupOfSize(PopUpSize::px370, PopUpColor::Color0, PopUpLayer::Bot, false);
    // The pop-up could not open, so the banner stays and can be tapped again.
    if (delay == PopUpManager::Refused)
        return false;
    popups.SetPopupType(PopupRankType::NewDawn);
    Start(DisplayAlertNewDawnPopup(delay));
    return true;
}

Routine AvisosController::DisplayAlertNewDawnPopup(float delay)
{
    m_AlertNewDawnPopup->SetTexts(UIStoreManager::Instance->GetNewDawnCost());
    co_await Seconds(delay);
    m_AlertNewDawnPopup->SetCanvasVisible(true);
}

} // namespace zanto
