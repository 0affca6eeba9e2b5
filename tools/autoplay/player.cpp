/*
 * Plays the game as a chain of small steps. Step offers each one to a fixed order of handlers, and
 * the first that returns true has claimed it; when none does, he rolls. Handlers decide from the
 * game's state as it stands, so a task of several touches goes on because its handler keeps
 * answering true on later steps. Little is carried over between steps, chiefly the shopping orders
 * and a clock of playing time that sets when errands are due.
 */
#include "autoplay/player.h"

#include "autoplay/habits.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_button_data.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop.h"
#include "economy/drops/taco_drop_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/event_manager.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/expedition/temple_signpost.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory_button.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/planets/camera_key_movement.h"
#include "progression/planets/planet_controller.h"
#include "progression/planets/planets.h"
#include "progression/prestige/prestige_barrel_popup.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::autoplay {
namespace {

constexpr double Moment = 0.1;
// He rolls at least this long between two rounds of errands, which cost him his combo.
constexpr double RollingSpell = 20;
// A quest that has taken this long is paid off.
constexpr double QuestPatience = 8 * Minute;
// Kept back for that.
constexpr int CoinsInReserve = 4;
constexpr int MedalsWorthFetching = 10;
// Chili coins beyond a barrel's price that make the trip to the store worth while.
constexpr int CoinsForBarrelTrip = 30;

bool IsOpen(OverlayID overlay)
{
    return UIOverlayManager::Instance->m_CurState == overlay;
}

// Negative below the reserve: 3 coins give -1, so that nothing with a price passes the callers'
// comparisons.
int SpareCoins()
{
    return GameData::Instance->m_PremiumCoinAmout - CoinsInReserve;
}

bool IsQuest(QuestType type)
{
    const QuestManager& quests = *QuestManager::Instance;
    return quests.m_CurStatus == QuestStatus::InProgress && quests.m_CurQuestType == type;
}

bool HasBegun(const TUTOBase* lesson)
{
    return lesson->GetCurTutoPart() > 0;
}

bool AreJarsCircling()
{
    EventManager& events = *EventManager::Instance;
    return events.m_ProcessingEvent && events.IsJarronesBeingDisplayed();
}

} // namespace

// Makes errands due at once and grants one wish for a medal, which Shop uses up. m_Clock adds up
// the time of steps, not the time between visits.
void Player::BeginVisit()
{
    m_VisitBegan = m_NextErrands = m_Clock;
    m_WantsMedal = true;
}

void Player::Step()
{
    const double start = m_Game.Elapsed();
    m_Game.Start();
    if (GameData::Instance->m_IsLoading) {
        m_Fingers.Dismiss();
    } else {
        // The first true ends the chain, so the order is one of urgency: the ritual's own screens,
        // then whatever lies in the way, then passing offers, and errands last.
        const bool isBusy = SeeRitualThrough() || ClearTheWay() || TakeWhatIsOffered() || RunErrands();
        if (!isBusy && m_Fingers.ReachWorld(Worlds::Tortilla))
            m_Fingers.Roll();
    }
    // A step without a touch still has to take time, because the loops in Playthrough end by the
    // clock and would otherwise spin for ever.
    if (m_Game.Elapsed() == start)
        m_Game.Wait(Moment);
    m_Clock += m_Game.Elapsed() - start;
}

// Finds a moment for saving when nothing is about to happen. The clock is behind m_NextErrands
// only after a round of errands that found nothing left to do; the quest must be neither finished
// nor missing, and the next event over two minutes off.
bool Player::IsAtRest() const
{
    const EventManager& events = *EventManager::Instance;
    const PinataManager& pinatas = *PinataManager::Instance;
    return m_Clock < m_NextErrands && UIDisplayController::Instance->IsTacoDisplayed() && IsOpen(OverlayID::None)
        && !PopUpManager::Instance->IsPopupActive() && !TutorialManager::Instance->IsLessonRunning()
        && !FiestaManager::Instance->IsOnFiesta() && !pinatas.IsPinataReady()
        && pinatas.m_CurTimeToNextPinata < pinatas.m_TimeToCreateAPinata / 2
        && QuestManager::Instance->m_CurStatus == QuestStatus::InProgress
        && events.GetCurState() == EventManager::EventManagerState::WAITING && events.m_RemainingCountTime > 2 * Minute;
}

bool Player::SeeRitualThrough()
{
    if (!ResetAnimManager::Instance->OnResetZone())
        return false;
    // The orders were made for the run that is ending; Shop draws up a fresh list afterwards.
    m_Orders.clear();
    if (PlanetController::Instance->m_PerksEnabled)
        ChoosePlanets();
    else
        m_Fingers.TapAt(m_Game.ScreenSize() / 2);
    return true;
}

// Buying a planet takes several steps: a tap selects it, and once m_previousSelected shows that, a
// later step taps the purchase button. With none left to buy he leaves. Nothing is touched while
// the planets are still appearing.
void Player::ChoosePlanets()
{
    const PlanetController& space = *PlanetController::Instance;
    if (m_Fingers.Tap({"leave-space/continue"}) || space.IS_APPEARING() || space.IS_INACTIVE_APPEARING()
        || !space.m_PerkRaycaster->IsEnabled())
        return;
    const std::optional<int> wanted = PlanetToBuy();
    if (!wanted) {
        m_Fingers.Tap({"leave"});
    } else if (space.m_previousSelected == *wanted) {
        m_Fingers.Tap(space.m_ButtonPurchasePerk->GetNode());
    } else if (const Node& planet = space.m_AllPlanets[*wanted]->m_Body->GetNode(); !m_Fingers.Tap(planet)) {
        // For a planet 300 to the right and 400 above, away is 500 long; the drag is capped at 130
        // and only x is flipped, which gives (-78, 104). A distant planet takes several drags, one
        // a step.
        const Vec2 away = planet.WorldRect().Centre() - space.m_CamKeyMovement->m_Cam->GetNode().WorldRect().Centre();
        m_Fingers.Drag(m_Game.ScreenSize() / 2, away.Normalized() * Vec2{-1, 1} * std::min(away.Length(), 130.0f));
    }
}

bool Player::ClearTheWay()
{
    const bool isPopupOpen = PopUpManager::Instance->IsPopupActive();
    // Looking for a pointing hand is dear, and none appears while he only rolls.
    const bool mayBeTaught = isPopupOpen || TutorialManager::Instance->IsLessonRunning() || m_Clock >= m_NextErrands;
    if (mayBeTaught && m_Lessons.Step())
        return true;
    if (isPopupOpen) {
        if (!m_Fingers.Dismiss() && !m_Fingers.Tap({"ritual-confirm/accept"}))
            DropBarrel();
        // Claimed even if no button was found, so that nothing beneath the pop-up is touched while
        // its buttons are yet to come.
        return true;
    }
    if (AreJarsCircling()) {
        m_Fingers.Roll();
        return true;
    }
    const PinataManager& pinatas = *PinataManager::Instance;
    if (pinatas.m_SpecialPinataPhysics->IsHanging() && m_Fingers.Tap(pinatas.m_SpecialPinataButton->GetNode()))
        return true;
    const UIOverlayManager& overlays = *UIOverlayManager::Instance;
    // True without a touch: the step is given up, and Step waits a tenth of a second before he
    // looks again.
    return overlays.m_transitioning || overlays.m_ObstructionCanvas->IsEnabled()
        || GameData::Instance->ValidatingPinataClick;
}

void Player::DropBarrel()
{
    if (!IsOpen(OverlayID::Prestige))
        return;
    const Slider& barrel = *Scene::Current().Find<PrestigeBarrelPopup>()->m_BarrelSlider;
    if (const auto handle = m_Game.Locate(*barrel.handle)) {
        // Goes 20 units further than the slider is high, so that the handle meets its end wherever
        // it started: 320 for a height of 300.
        m_Fingers.Drag(*handle, {0, -barrel.GetNode().Size().y - 20});
        m_Game.Wait(1);
    }
}

bool Player::TakeWhatIsOffered()
{
    if (!IsOpen(OverlayID::None))
        return false;
    if (UIDisplayController::Instance->IsCityDisplayed())
        return std::ranges::any_of(TacoDropManager::Instance->m_TacosToDrop, &TacoDrop::ALIVE)
            && m_Fingers.Tap({"drops/drop"});
    if (!UIDisplayController::Instance->IsTacoDisplayed())
        return false;
    // Claims each step of a fiesta while he is in this world, so that errands wait until it is
    // over.
    if (FiestaManager::Instance->IsOnFiesta()) {
        m_Fingers.Roll();
        return true;
    }
    const PinataManager& pinatas = *PinataManager::Instance;
    return pinatas.m_NormalPinataPhysics->IsHanging() && m_Fingers.Tap(pinatas.m_NormalPinataButton->GetNode());
}

bool Player::RunErrands()
{
    if (m_Clock < m_NextErrands)
        return false;
    // Each of these acts as well as tests, so their order is also the order in which coins and
    // tacos get spent. The ritual comes last, once the others want nothing more.
    if (VisitTempleOnce() || WakeRestaurants() || Shop() || WorkOnQuest() || FillSlots() || HeedMenuAlerts()
        || CollectMedals() || BuyRelics() || BuyBarrels() || StartRitual())
        return true;
    // Reached only when no errand claimed the step, so a round lasts as long as there is something
    // to do. One that ends at 500 seconds makes the next due at 520.
    m_NextErrands = m_Clock + RollingSpell;
    return false;
}

// The first errand, because the expedition's panel must be closed before any other.
bool Player::VisitTempleOnce()
{
    using Stage = TacoStatueManager::Stage;
    const TacoStatueManager& statue = *TacoStatueManager::Instance;
    const bool setsOut = statue.GetStage() == Stage::NotStarted
        && PlanetController::Instance->CheckAchievementCompletion()
        && CityBuilder::Instance->m_RestaurantCount == TacoBase::RESTSIZE
        && !HasBegun(TutorialManager::Instance->m_TUTOGodStatue)
        && GameData::Instance->CanAfford(statue.GetExpeditionCost());
    if (!setsOut && statue.GetStage() != Stage::Arrived)
        return TempleSignpost::Instance->m_Panel->IsActive() && m_Fingers.Tap({"close"});
    // Tap takes the first of the three that can be reached, so the signpost is tapped only when
    // neither of the other two is there.
    if (m_Fingers.ReachWorld(Worlds::City))
        m_Fingers.Tap({"start-expedition", "finish-expedition", "expedition/signpost"});
    return true;
}

bool Player::WakeRestaurants()
{
    const bool forQuest = IsQuest(QuestType::WakeUpRestaurant) || IsQuest(QuestType::ActivateLucky);
    const std::optional<int> sleeper = RestaurantToWake(forQuest);
    if (sleeper && m_Fingers.ReachRestaurant(*sleeper))
        m_Fingers.Tap({fmt::format("panel-{}/restaurant/wake", *sleeper)});
    return sleeper.has_value();
}

bool Player::Shop()
{
    const auto isOver = [](const Order& order) { return order.CurrentLevel() >= order.level || !order.IsAffordable(); };
    // An order is over once its level is reached or its price is out of reach. A new list is drawn
    // up only when this one is empty, so he finishes what he set out to buy instead of changing
    // his mind at each step.
    std::erase_if(m_Orders, isOver);
    if (m_Orders.empty())
        m_Orders = ShoppingList(buysRestaurants);
    if (m_Orders.empty()) {
        std::optional<Order> extra = LevelsForQuest();
        // The wish is spent only when no quest asks for levels, but then even if LevelsForMedal
        // finds nothing, so it is tried at most once a visit.
        if (!extra && std::exchange(m_WantsMedal, false))
            extra = LevelsForMedal();
        if (!extra || isOver(*extra))
            return false;
        m_Orders = {*extra};
    }
    Buy(m_Orders.front());
    return true;
}

void Player::Buy(const Order& order)
{
    if (order.kind == Order::Kind::Carne) {
        if (m_Fingers.ReachCarnes())
            m_Fingers.TapInList(UICarneManager::Instance->m_ButtonsData[order.index]->m_Btn->GetNode());
    } else if (order.CurrentLevel() == 0) {
        // Level 0 means not yet owned: the restaurant is bought from its panel on the street, and
        // later levels in its kitchen.
        if (m_Fingers.ReachRestaurant(order.index))
            m_Fingers.Tap({fmt::format("panel-{}/restaurant/buy", order.index)});
    } else if (m_Fingers.ReachKitchen(order.index)) {
        m_Fingers.Tap({"level-up", "kitchen-belt/kitchen"});
    }
}

bool Player::WorkOnQuest()
{
    const QuestManager& quests = *QuestManager::Instance;
    const GameData& game = *GameData::Instance;
    // The exchange returns the count seen before, so a completed quest restarts the patience: one
    // first seen at 100 seconds of play is given up after 580, if the coins cover the price.
    if (std::exchange(m_QuestsSeen, game.m_QuestsCompleted) != game.m_QuestsCompleted || !quests.m_Initialized)
        m_QuestBegan = m_Clock;

    const bool givesUp = quests.m_CurStatus == QuestStatus::InProgress && m_Clock > m_QuestBegan + QuestPatience
        && game.m_PremiumCoinAmout >= game.m_ResetQuestCost;
    if (givesUp || quests.m_CurStatus == QuestStatus::Complete) {
        if (m_Fingers.ReachWorld(Worlds::Choza))
            m_Fingers.Tap({givesUp ? "quest/skip" : "quest/oven"});
        return true;
    }

    const CityBuilder& city = *CityBuilder::Instance;
    if (city.m_RestaurantCount == 0)
        return false;
    // He only stands by and keeps the errand: TakeWhatIsOffered, which runs earlier in a step,
    // taps the drop when it appears. If none comes, the wait ends when the quest is paid off.
    if (IsQuest(QuestType::CollectTacoDrop) && city.At(BestRestaurant()).m_IsAwake) {
        m_Fingers.ReachRestaurant(BestRestaurant());
        return true;
    }
    // Stock acts as well as tests, so any_of stops at the first restaurant that it found something
    // to do for.
    return IsQuest(QuestType::UseIngredient)
        && std::ranges::any_of(city.Owned(), [this](const Restaurant* each) { return Stock(*each, false); });
}

bool Player::FillSlots()
{
    const CityBuilder& city = *CityBuilder::Instance;
    return city.m_RestaurantCount > 0 && Stock(city.At(BestRestaurant()), true);
}

bool Player::Stock(const Restaurant& restaurant, bool mayBuySlot)
{
    const TutorialManager& lessons = *TutorialManager::Instance;
    const auto& slots = restaurant.m_BonusSlots;
    const int unlocked = static_cast<int>(std::ranges::count_if(slots, &BonusSlot::m_IsUnlocked));
    // A relic stays for good, so it only gets a slot beside one for ingredients.
    const auto relic = unlocked > 0 && restaurant.GetFreeSlotIndx() != 0 && !restaurant.IsThereARelicHere()
        ? RelicToPlace()
        : std::nullopt;
    const auto item = relic ? relic : IngredientToUse();
    if (!item || !lessons.CanPurchaseIngredients())
        return false;

    // Negative when no slot is free. The search then gives the first locked slot, or SlotCount
    // when all are unlocked, and that slot must be payable without touching the reserve.
    int slot = restaurant.GetFreeSlotIndx();
    if (slot < 0) {
        slot = static_cast<int>(std::ranges::find(slots, false, &BonusSlot::m_IsUnlocked) - slots.begin());
        if (!mayBuySlot || slot == Restaurant::SlotCount || restaurant.GetSlotCost(slot) > SpareCoins())
            return false;
    }

    const UIInventoryManager& shelf = *UIInventoryManager::Instance;
    if (IsOpen(OverlayID::Inventory) && shelf.CameFromRestEditOverlay() && restaurant.IsAvailableSlot()) {
        // Takes one stage after another over several steps: the right tab, the item's cell, the
        // amount, raised until its button can no longer be tapped, and last the use of it.
        if ((shelf.m_DataType == InventoryItemType::Relic) != relic.has_value())
            m_Fingers.Tap({relic ? "to-relics" : "to-ingredients"});
        else if (shelf.m_SelectedItemIdx != *item || !m_Fingers.Tap({"amount/more"}))
            PickFromShelf(*item, "details/use");
    } else if (m_Fingers.ReachKitchen(restaurant.m_ID)) {
        m_Fingers.Tap({fmt::format("slot-{}", slot), "kitchen-belt/salsa"});
    }
    return true;
}

void Player::PickFromShelf(int item, std::string_view action)
{
    const UIInventoryManager& shelf = *UIInventoryManager::Instance;
    const auto cell = std::ranges::find(shelf.m_ItemButtons, item, &InventoryButton::GetCurItemIdx);
    if (shelf.m_SelectedItemIdx == item) {
        m_Fingers.Tap({action});
    } else if (cell != shelf.m_ItemButtons.end() && m_Fingers.Tap((*cell)->m_Btn->GetNode())) {
        return;
    } else if (!m_Fingers.Tap({"pager/next"})) {
        // After the last page he goes back to the first in one go; later steps leaf forwards
        // again, so that no page is missed wherever he began.
        while (m_Fingers.Tap({"pager/previous"})) { }
    }
}

bool Player::HeedMenuAlerts()
{
    const TutorialManager& lessons = *TutorialManager::Instance;
    const bool statsAreNew = HasBegun(lessons.m_TUTOStats) && lessons.m_TUTOStats->NeedTheMenuAlert();
    const bool medalsAreNew = HasBegun(lessons.m_TUTOAchievements) && lessons.m_TUTOAchievements->NeedTheMenuAlert();
    if (!HasBegun(lessons.m_TUTOMenu) || !(statsAreNew || medalsAreNew))
        return false;
    m_Fingers.OpenFromMenu(statsAreNew ? "stats" : "medals");
    return true;
}

bool Player::CollectMedals()
{
    const std::vector<AchievementBase*>& all = AchievementManager::Instance->m_Achievements;
    int waiting = 0;
    for (const AchievementBase* achievement : all)
        waiting += achievement->m_StockedStars;
    // Ten waiting stars are worth the trip, but once the page is open a single one is enough, so
    // that he stays until all are taken.
    if (waiting < (IsOpen(OverlayID::Stats) ? 1 : MedalsWorthFetching)
        || !TutorialManager::Instance->RelicsDiscovered())
        return false;
    if (IsOpen(OverlayID::Stats))
        m_Fingers.TapInList((*std::ranges::find_if(all, &AchievementBase::HasStarsInStock))->GetNode());
    else
        m_Fingers.OpenFromMenu("medals");
    return true;
}

bool Player::BuyRelics()
{
    const std::optional<int> relic = RelicToBuy();
    if (!relic || !TutorialManager::Instance->RelicsDiscovered())
        return false;
    if (IsOpen(OverlayID::Inventory) && UIInventoryManager::Instance->m_DataType == InventoryItemType::Relic)
        PickFromShelf(*relic, "details/buy");
    else
        m_Fingers.OpenFromMenu("relics");
    return true;
}

bool Player::BuyBarrels()
{
    const UIPrestigeManager& prestige = *UIPrestigeManager::Instance;
    const CityBuilder& city = *CityBuilder::Instance;
    const bool isKnown =
        city.m_RestaurantCount > 0 && std::ranges::any_of(city.m_RestaurantRefs, &Restaurant::IS_PRESTIGE);
    // At a price of 50 he needs 84 coins to set out, which leaves 80 to spare, but only 54 once
    // the overlay is open.
    if (!isKnown || !prestige.m_BtnPrestigeBarrel->IsEnabled()
        || SpareCoins() < prestige.M_PrestigeCost() + (IsOpen(OverlayID::Prestige) ? 0 : CoinsForBarrelTrip))
        return false;
    if (IsOpen(OverlayID::Prestige))
        m_Fingers.TapInList(prestige.m_BtnPrestigeBarrel->GetNode());
    else if (m_Fingers.ReachKitchen(BestRestaurant()))
        m_Fingers.Tap({"kitchen-belt/prestige"});
    return true;
}

// At the start of a visit, when the night's takings are spent and there is time to get the next run going.
bool Player::StartRitual()
{
    if (!doesRituals || m_Clock > m_VisitBegan + Visit / 2 || !RitualPays())
        return false;
    // The ritual goes on in other handlers: ClearTheWay accepts the confirmation, and
    // SeeRitualThrough takes over once the game is in the reset zone.
    if (IsOpen(OverlayID::Reset))
        m_Fingers.Tap({"start-ritual"});
    else
        m_Fingers.OpenFromMenu("ritual");
    return true;
}

} // namespace zanto::autoplay
