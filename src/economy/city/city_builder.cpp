/*
 * Carries the city through its life: loading from the save, production tick by tick, purchases,
 * upgrades and the figures other systems ask for. Ownership is always a prefix of the array, so
 * one number, m_RestaurantCount, says both how many restaurants are owned and which one comes up
 * for sale next. CreateCity sets that number and puts the next restaurant on sale, and the methods
 * that walk the owned restaurants or buy another rely on it. A purchase then goes through payment,
 * handover, saving and announcement, in that order. Two further records name the restaurants that
 * will fall asleep first and last.
 */
#include "economy/city/city_builder.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/city/block_data.h"
#include "economy/city/ui_map_manager.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/sky/manager_fx.h"
#include "economy/visitors/taco_phrases.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/planets/space_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/social/rate_popup.h"
#include "services/store/banderin_store_helper.h"
#include "services/store/suggestable_item_popup.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/collect_popup.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

#include <algorithm>

namespace zanto {
namespace {

// The same value as the two sleep records start with in the header; At must not be called with it.
constexpr int Nobody = -1;
// An index counted from 0, so this is the fifth restaurant.
constexpr int RestaurantThatAsksForARating = 4;
// Only the first restaurants explain themselves when tapped.
constexpr int RestaurantsWithAMessage = 2;

// Adds up one whole number for each restaurant, or gives 0 for an empty span. std::invoke lets the
// callers pass a pointer to a member as well as a lambda.
template <class Value>
int Sum(std::span<Restaurant* const> restaurants, Value value)
{
    int sum = 0;
    for (const Restaurant* restaurant : restaurants)
        sum += std::invoke(value, *restaurant);
    return sum;
}

UICenterOnChild& Strip()
{
    return *UIMapManager::Instance->m_CityCenterOnChild;
}

// Called by BuyNextRestaurant and not by BuyRestaurant, so calling the latter directly sends no
// purchase incident to the lessons from here.
void TellLessonsOfPurchase(int index)
{
    const TutorialManager& lessons = *TutorialManager::Instance;
    const std::initializer_list<TUTOBase*> listeners = {
        lessons.m_TUTONotifPopup, lessons.m_TUTOMainMecs,   lessons.m_TUTOIngredients, lessons.m_TUTOChefs,
        lessons.m_TUTOChoza,      lessons.m_TUTORelics,     lessons.m_TUTOPrestige,    lessons.m_TUTOMapPieces,
        lessons.m_TUTOGameReset,  lessons.m_TUTOResetRitual};
    for (TUTOBase* lesson : listeners)
        lesson->IncidentCheck(Incident::BuyRestaurant, index);
}

} // namespace

// Set-up and ticks

void CityBuilder::CreateCity(bool cameFromPause)
{
    // Owned() cuts the array at this count, so a saved number outside 0 to RESTSIZE would reach
    // beyond it.
    m_RestaurantCount = std::clamp(SaveDataManager::Instance->GetRestaurantCount(), 0, RESTSIZE);
    if (!cameFromPause)
        UIDisplayController::Instance->UpdateCitySize(m_RestaurantCount);
    // The records start again from nobody, so a restaurant noted before a pause cannot hold its
    // place against those that apply afterwards.
    m_FirstRestToGoSleep = m_LastRestToGoSleep = Nobody;
    // Takes in the restaurants not yet bought too, and runs first so that the prestige data is
    // read before any restaurant is loaded.
    for (Restaurant* restaurant : m_RestaurantRefs)
        restaurant->ReadPrestigeData();
    for (int i = 0; i < m_RestaurantCount; ++i)
        LoadRestaurant(i, cameFromPause);
    // With everything owned this index equals RESTSIZE and the call does nothing.
    CheckNextSpaceFree(m_RestaurantCount);
}

// The order of the steps matters: saved data first, then slots and relics, then the time away,
// then the ingredients, and the production figure near the end because it depends on what came
// before.
void CityBuilder::LoadRestaurant(int index, bool cameFromPause)
{
    Restaurant& restaurant = At(index);
    restaurant.ReadSavedData();
    restaurant.SetSavedData();
    // Weighs the restaurant by its level, so the saved data has to be in place.
    UpdateAccidenteProbsFor(index);

    // After a pause the restaurant still has its items' effects, which must not count twice.
    restaurant.LoadSlotBonusSavedInfo();
    if (restaurant.HAS_RESTAURANT_RELIC() && restaurant.m_IsAwake)
        restaurant.SetRelicOTFlags();
    restaurant.ApplyAllRelicsInBonusSlots();
    if (cameFromPause)
        restaurant.RemoveAllIngredientsBonusesInBonusSlots();

    // The time away is settled before the ingredient bonuses go on; CalcProduction follows them so
    // that its figure can take them in.
    restaurant.ResolveOfflineProduction();
    restaurant.ApplyAllIngredientsBonusesInBonusSlots();
    restaurant.CalcProduction();
    restaurant.RefreshPedestal();
}

// Puts the restaurant at this index on sale. BuyRestaurant refuses one without the m_ForSale flag,
// so skipping this call after a purchase would block the next.
void CityBuilder::CheckNextSpaceFree(int index)
{
    if (index >= RESTSIZE)
        return;
    At(index).m_ForSale = true;
    At(index).m_Controller->UpdateVisuals();
}

// The welcome back shows what the whole city made while the player was away, all of which went into the stores. The
// stores of the sleeping restaurants alone would count what was there before and leave out the open ones.
void CityBuilder::CalcOfflineProfits()
{
    // Run this once per load: nothing here clears m_OfflineProduction, and a second call would add
    // to the stores again.
    m_OfflineCityProfits = 0;
    for (Restaurant* restaurant : Owned()) {
        restaurant->AddProfitsToStorage(restaurant->m_OfflineProduction);
        restaurant->ChangeButtonState();
        m_OfflineCityProfits += restaurant->m_OfflineProduction;
    }
}

// Advances the city by one tick, so an extra call is an extra tick and not just a reading. Of two
// restaurants whose GetTickProduction gives 10 and 5, with the second asleep, the maximum is 15,
// while the production counts only what the first one put in its store.
void CityBuilder::CalcCityProduction()
{
    double production = 0;
    double maximum = 0;
    for (Restaurant* restaurant : Owned()) {
        // A change in the slots is worked into the rate before the same tick's storage is filled.
        if (restaurant->SlotsTick())
            restaurant->CalcProduction();
        if (restaurant->m_IsAwake)
            production += restaurant->UpdateTacoStorage();
        maximum += restaurant->GetTickProduction();
    }
    // Stored after the loop, so code called from within it still reads the totals of the tick
    // before.
    m_CityBaseProduction = production;
    m_CityMaxBaseProduction = maximum;
}

void CityBuilder::UpdateUpgradeArrows()
{
    // m_ID serves as an index here, so it has to match the restaurant's place in m_RestaurantRefs.
    for (Restaurant* restaurant : Owned())
        restaurant->UpdateUpgradeArrow(m_ArrowsPermission && CanAffordUpgrade(restaurant->m_ID));
}

// Buying

double CityBuilder::GetRestaurantCost(int i) const
{
    // Comes before the special price below, so even the first restaurant costs nothing when it is
    // free to build.
    if (At(i).IsFreeToBuild())
        return 0;
    return i == 0 ? m_firstRestByPass : At(i).GetBuyCost();
}

bool CityBuilder::CanAffordNextRestaurantForSale() const
{
    // The count doubles as the index of the next restaurant. Its limit is tested first because
    // At(RESTSIZE) would lie past the array.
    return m_RestaurantCount < RESTSIZE && GameData::Instance->CanAfford(GetRestaurantCost(m_RestaurantCount));
}

void CityBuilder::BuyNextRestaurant()
{
    // These cases drop the request silently; only a shortage of tacos brings up a popup.
    if (GameData::Instance->IsTickTime() || EventManager::Instance->ItsNearActivation()
        || m_RestaurantCount >= RESTSIZE)
        return;
    // Kept aside because BuyRestaurant raises the count, and the lessons must hear of the
    // restaurant just bought.
    const int index = m_RestaurantCount;
    if (!GameData::Instance->SpendTacos(GetRestaurantCost(index), SpendType::BuyRestaurant)) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Tacos);
        return;
    }
    BuyRestaurant(index);
    TellLessonsOfPurchase(index);
}

void CityBuilder::BuyRestaurant(int index)
{
    // Has to precede At, which does not check its index.
    if (index < 0 || index >= RESTSIZE) {
        Log::Error("The index is out of Range!!");
        return;
    }
    Restaurant& restaurant = At(index);
    // Only the restaurant after the owned ones is put on sale, so this test keeps purchases in
    // order and the owned ones without gaps.
    if (!restaurant.m_ForSale) {
        Log::Error("This Restaurant is not for sale");
        return;
    }
    // Raised before the building and waking, so that whatever those calls reach already finds this
    // restaurant in Owned().
    ++m_RestaurantCount;
    TryDysplayRatePopup(index);
    restaurant.m_ForSale = false;
    restaurant.Construct();
    restaurant.WakeUp(true, true);
    // Uses the raised count: buying restaurant 3 makes it 4, and restaurant 4 goes on sale.
    CheckNextSpaceFree(m_RestaurantCount);
    SaveDataManager::Instance->SaveRestaurantCount(m_RestaurantCount);
    AnnouncePurchase(index);
}

// Needs the new count and sale flags in place, because the map icons redrawn here take their
// status from them.
void CityBuilder::AnnouncePurchase(int index)
{
    BanderinStoreHelper::Instance()->DisplayBanderin();
    UIDisplayController::Instance->UpdateCitySize(m_RestaurantCount);
    UIMapManager::Instance->UpdateMapIcons();
    ManagerFX::Instance->PlayFX(SpecialFX::BUY_RESTAURANT, index);
    SpaceManager::Instance()->UpdateProgress();
    AnalyticsService::Instance()->LogEvent(
        "RESTAURANT_PURCHASED",
        {{AnalyticParam::REST_ID, std::to_string(index)},
         {AnalyticParam::GAME_TIME, TimeManager::Instance->GetPlayedTime()},
         {AnalyticParam::REAL_TIME, GetDaysPassed(SaveDataManager::Instance->GetInstallDate())},
         {AnalyticParam::RESETS, ToAnalyticInterval(GameData::Instance->m_GameResets, 5)}});
    CrowdManager::Instance->MakeMessageEvent(RestaurantEvents::Purchase);
}

void CityBuilder::TryDysplayRatePopup(int id)
{
    if (id == RestaurantThatAsksForARating)
        RatePopup::Instance->DisplayRatePopup(false);
}

void CityBuilder::UpdatePurchasableVisuals()
{
    // The restaurant on sale lies just past Owned(), hence the walk over the whole array.
    for (Restaurant* restaurant : m_RestaurantRefs) {
        if (restaurant->m_ForSale)
            restaurant->m_Controller->UpdateVisuals();
    }
}

// Levels

bool CityBuilder::CanAffordUpgrade(int idx) const
{
    return !IsAtMaximumLevel(idx) && GameData::Instance->CanAfford(GetRestaurantLvUpCost(idx));
}

bool CityBuilder::TryUpgradeRestaurant(int idx)
{
    // Each step runs only if the one before succeeded, so nothing is spent at the maximum level
    // and no level is gained without payment.
    return !IsAtMaximumLevel(idx)
        && GameData::Instance->SpendTacos(GetRestaurantLvUpCost(idx), SpendType::UpgradeRestaurant)
        && LevelUpRestaurant(idx);
}

bool CityBuilder::LevelUpRestaurant(int idx)
{
    if (!At(idx).LevelUpRestaurant())
        return false;
    // An ingredient's bonus depends on the restaurant's level, so a sleeper's held ingredients are
    // worked out again for the new one.
    if (!At(idx).m_IsAwake)
        RecalculateBonusesForIngredients(idx);
    // The level has already risen, so the last cost belongs to the level just gained and the
    // level-up cost to the next. A free level brings no suggestion.
    if (GetRestaurantLastCost(idx) != 0)
        SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TacoCloner, GetRestaurantLvUpCost(idx), false);
    else
        Log::Info("Free last cost");
    return true;
}

double CityBuilder::GetRestaurantLastCost(int i) const
{
    return At(i).GetLastPurchasePrice(GetRestaurantLevel(i));
}

bool CityBuilder::TryDowngradeRestaurant(int idx)
{
    return At(idx).DowngradeRestaurant();
}

int CityBuilder::GetRestaurantNextLevel(int idx) const
{
    // At the maximum level this gives that same level again.
    return std::min(GetRestaurantLevel(idx) + 1, MAXRESTAURANTLEVEL);
}

float CityBuilder::GetGlobalBonusForRestaurant(int idx, bool ignoreIfAsleep) const
{
    // -1 stands for a sleeper the caller wanted left out; without that wish a sleeper's salsa
    // bonus is returned as usual.
    return ignoreIfAsleep && !At(idx).m_IsAwake ? -1 : At(idx).GetSalsaBonus();
}

// The player on the strip

int CityBuilder::CentredIndex()
{
    return Strip().GetGoalIndex();
}

void CityBuilder::TryToCollectCurRestaurant()
{
    if (PopUpManager::Instance->IsPopupActive() || GameData::Instance->m_MenuDisplayed
        || TutorialManager::Instance->ItsAPopupPart())
        return;
    // The selected icon may be the restaurant for sale, which the bounds test below turns away.
    const int idx = UIMapManager::Instance->m_IconSelected;
    if (idx < 0 || idx >= m_RestaurantCount)
        return;
    BlockData& block = *At(idx).m_Controller->m_BlockData;
    if (!At(idx).m_IsAwake)
        block.WakeUP();
    else if (idx < RestaurantsWithAMessage && TutorialManager::Instance->GetTutoPopupCityInfoPermissions())
        PopUpManager::Instance->DisplayMessagePopup(idx);
}

// UpdateMapIcons takes its selection from the strip's goal, so it must come after the strip has
// been sent off.
void CityBuilder::GlideTo(int index)
{
    Strip().LockAndGoTo(index);
    UIMapManager::Instance->UpdateMapIcons();
}

// Looks from the centre to the right and only then to the left, so a sleeper ahead wins over a
// nearer one behind. Centred on 3 with 2 and 5 asleep, it goes to 5; with 0 and 2 asleep, it goes
// to 2.
void CityBuilder::GoToNextSleepingRestaurant()
{
    if (Strip().m_LockMovement)
        return;
    const int centre = CentredIndex();
    int sleeper = Nobody;
    for (int i = centre; i < m_RestaurantCount && sleeper == Nobody; ++i) {
        if (!At(i).m_IsAwake)
            sleeper = i;
    }
    // The strip may be centred on the restaurant for sale, which is not owned, so the search
    // starts at the last owned one at most. With none owned it starts at -1 and ends at once.
    for (int i = std::min(centre, m_RestaurantCount - 1); i >= 0 && sleeper == Nobody; --i) {
        if (!At(i).m_IsAwake)
            sleeper = i;
    }
    if (sleeper == Nobody)
        return;
    GlideTo(sleeper);
    // The strip has nowhere to go, so the tap is answered on the spot.
    if (sleeper == centre && At(sleeper).m_Controller)
        At(sleeper).m_Controller->m_BlockData->NudgeWakeButton();
}

int CityBuilder::GoToNextRestaurantForSale()
{
    if (m_RestaurantCount >= RESTSIZE - 1)
        return -1;
    GlideTo(m_RestaurantCount);
    return m_RestaurantCount;
}

void CityBuilder::ClosePopupProtocol()
{
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
    if (m_Popup)
        m_Popup->SetCanvasVisible(false);
}

// Notifications

// -1 for nobody, and for a restaurant that is about to fall asleep anyway.
int CityBuilder::TicksUntilSleep(int idx) const
{
    // With the threshold at 5, 6 remaining ticks give 6 and 5 give -1. Nobody is tested first to
    // keep -1 away from At.
    return idx != Nobody && At(idx).m_RemainingTicks > m_MinTicksToApply ? At(idx).m_RemainingTicks : -1;
}

void CityBuilder::ApplyForNotifications(int idx)
{
    CompareWithLast(idx);
    CompareWithFirst(idx);
}

void CityBuilder::CompareWithFirst(int idx)
{
    const int ticks = TicksUntilSleep(idx);
    // The -1 must be shut out by hand, or it would pass for the earliest. On a tie the restaurant
    // already noted stays.
    if (ticks >= 0 && (m_FirstRestToGoSleep == Nobody || ticks < At(m_FirstRestToGoSleep).m_RemainingTicks))
        m_FirstRestToGoSleep = idx;
}

void CityBuilder::CompareWithLast(int idx)
{
    // No extra test is needed here: -1 never exceeds another value, and an empty record gives -1
    // and so yields to any valid candidate.
    if (TicksUntilSleep(idx) > TicksUntilSleep(m_LastRestToGoSleep))
        m_LastRestToGoSleep = idx;
}

// Rebuilds both records from the awake restaurants. The one retreating must already be marked
// asleep, or it could be entered again.
void CityBuilder::RetreatFromNotifications(int idx)
{
    if (idx != m_FirstRestToGoSleep && idx != m_LastRestToGoSleep)
        return;
    m_FirstRestToGoSleep = m_LastRestToGoSleep = Nobody;
    for (const Restaurant* restaurant : Owned()) {
        if (restaurant->m_IsAwake)
            ApplyForNotifications(restaurant->m_ID);
    }
}

int CityBuilder::GetTicksForFirstRestaurantToGoSleep() const
{
    const int ticks = TicksUntilSleep(m_FirstRestToGoSleep);
    if (ticks >= 0)
        Log::Info("FRC: {}", GetRestaurantName(m_FirstRestToGoSleep));
    return ticks;
}

int CityBuilder::GetTicksForLastRestaurantToGoSleep() const
{
    // When one restaurant holds both records it is reported as the first only, so it does not
    // produce two notifications.
    const int ticks = m_LastRestToGoSleep == m_FirstRestToGoSleep ? -1 : TicksUntilSleep(m_LastRestToGoSleep);
    if (ticks >= 0)
        Log::Info("LRC: {}", GetRestaurantName(m_LastRestToGoSleep));
    return ticks;
}

// Statistics

// A restaurant that no earlier run has reached is worth far more.
int CityBuilder::GetSeedsCount() const
{
    // With a group index of 1 and M_ID_base1() of 5, a restaurant reached before gives 1 + 5 * 1 +
    // 1 = 7 seeds, and a new one 1 + 5 * 5 + 1 = 27.
    const int reachedBefore = SaveDataManager::Instance->GetGlobalRestaurantCount();
    return Sum(Owned(), [reachedBefore](const Restaurant& restaurant) {
        const int novelty = restaurant.m_ID < reachedBefore ? 1 : restaurant.M_ID_base1();
        return Index(restaurant.m_Group) + restaurant.M_ID_base1() * novelty + 1;
    });
}

int CityBuilder::GetPrestigeLevels() const
{
    return Sum(Owned(), &Restaurant::M_PrestigeLevel);
}

int CityBuilder::GetLeveledChefs() const
{
    return Sum(Owned(), &Restaurant::m_ChefLevel);
}

int CityBuilder::GetLevelCount() const
{
    return Sum(Owned(), &Restaurant::m_RestaurantLevel);
}

short CityBuilder::GetCurSleepingRestaurants() const
{
    return static_cast<short>(std::ranges::count(Owned(), false, &Restaurant::m_IsAwake));
}

bool CityBuilder::GetChefsAtMaxLevel() const
{
    // Judges the whole array, unlike the sums above, so restaurants not yet owned count as well.
    return std::ranges::count(m_RestaurantRefs, MAXCHEFLEVEL, &Restaurant::m_ChefLevel) == RESTSIZE;
}

bool CityBuilder::GetAllRestaurantsPrestige() const
{
    return std::ranges::all_of(m_RestaurantRefs, &Restaurant::IS_PRESTIGE);
}

// Texts

std::string CityBuilder::GetRestaurantName(int idx) const
{
    return InRange(m_RestaurantRefs, idx) ? LanguageData::GetLanguage("Restaurants", std::to_string(idx)) : "Error";
}

std::string CityBuilder::GetCurWorkTimeFromRestaurant(int idx) const
{
    return GetInlineStr(InlineGraphID::OPENTIME) + GetRemainingTicks(idx);
}

std::string CityBuilder::GetRemainingTicks(int restIndx) const
{
    return ToTimeFormat(At(restIndx).GetRemainingTicks());
}

std::string CityBuilder::GetRemainingSlotTicksStr(int resID, int slotID) const
{
    // A negative value means the slot has no count of its own, so the restaurant's remaining time
    // is shown instead.
    const int ticks = At(resID).m_RemainingTicksPerSlot[slotID];
    return ticks < 0 ? GetRemainingTicks(resID) : ToTimeFormat(ticks);
}

} // namespace zanto
