// A restaurant's day: open periods, sleep and waking, the storage, and the time that the game was closed.
#include "economy/restaurants/restaurant.h"

#include "core/audio/audio_manager.h"
#include "core/base/stored_text.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "progression/quests/quest_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// In the order of their weights.
enum class LuckyPrize { Happiness, TacoBurst, ChiliCoin };

// For an active slot whose item has a duration, globalTickEndTime is a real countdown that the
// time away must be charged to.
bool CountsDown(const BonusSlot& slot)
{
    return slot.m_UseStatus == SlotStatus::Active
        && Inventory::Instance->IsAnItemWithDuration(slot.m_ContentID, slot.m_CurType);
}

} // namespace

// The open period

double Restaurant::UpdateTacoStorage()
{
    // Splits one tick's production between the player's balance and the storage: with production
    // 100 and a paid share of 0.2, 20 tacos are paid now and 80 are stored. The answer is 100
    // without the direct relic and 80 with it.
    const float paidShare =
        m_RelicDirectTPSPermission ? m_RelicDirectTPSPercentage : CityBuilder::Instance->m_TPS_ToTacos;
    const double stored = m_Production * (1 - paidShare);
    const double counted = m_RelicDirectTPSPermission ? stored : m_Production;
    AddProfitsToStorage(stored);
    GameData::Instance->AddTacos(m_Production * paidShare, false);
    // The countdown moves after the earnings are booked, so the tick that ends the period still
    // pays.
    OnTick();
    return counted;
}

void Restaurant::OnTick()
{
    // SetRemainingTicks stops at zero, so the test below also catches a period that was already
    // set to 0 from elsewhere.
    SetRemainingTicks(m_RemainingTicks - 1);
    if (m_RemainingTicks == 0) {
        GoSleep();
        ChangeButtonState();
        VerifyIngredientStatusAtSleepingRestaurant();
        return;
    }
    RefreshSkyTime();
    if (UIDisplayController::Instance->m_CityInfoCanvases[m_ID]->IsEnabled())
        m_Controller->UpdateInfo(true);
}

void Restaurant::RefreshSkyTime()
{
    // The later stage is tested first. With limits of 100 and 300, 50 ticks left raise LATE, 200
    // raise MID, and 400 raise nothing, which leaves the EARLY state of the dawn standing.
    if (m_RemainingTicks < CityBuilder::Instance->m_TickForLateTime)
        EV_StateChange.Raise(LandscapeState::LATE);
    else if (m_RemainingTicks < CityBuilder::Instance->m_TickForMidTime)
        EV_StateChange.Raise(LandscapeState::MID);
}

int Restaurant::GetMaxTicks() const
{
    // A fixed open time overrides the other bonuses, the salsa ticks included.
    if (m_RelicUseFixedOT)
        return m_RelicFixedOT;
    // The relic ticks are multiplied along with the base, the salsa ticks are not: base 100,
    // prestige ticks 20, relic multiplier 1, perk multiplier 0 and salsa 30 give 30 + 120 * 2 =
    // 270. Working in double lets the result saturate instead of overflowing an int.
    const double base = static_cast<double>(m_BaseOpenTime) + m_RelicBonusOTPerPrestige + m_RelicBonusOTPerChef;
    return SaturateToInt(m_SalsaOTBonus + base * (m_RelicMultiplierOT + m_PerkMultiplierOT + 1.0));
}

void Restaurant::GlobalTickEndTime(int tick)
{
    // The live value and the one in the save record are set together so that they can't drift
    // apart.
    m_GlobalTickEndTime = m_RestaurantSave.globalTickEndTime = tick;
}

void Restaurant::SetRemainingTicks(int ticks)
{
    m_RemainingTicks = std::max(0, ticks);
    m_RemainingAwakeTime.SetValuesFromTicks(m_RemainingTicks);
}

void Restaurant::EndPeriodIn(int ticks)
{
    SetRemainingTicks(ticks);
    // The end is kept as an absolute tick: 120 ticks left at global tick 500 end at 620. It uses
    // the clamped member, not the argument, so a negative length ends now and not in the past.
    GlobalTickEndTime(SaturatingAdd(TimeManager::Instance->GetGlobalTick(), m_RemainingTicks));
}

void Restaurant::AddTickToRestaurant(int amount)
{
    // A sleeping restaurant has no period to lengthen; ApplyIngredient sends its ticks to
    // AddSalsaDurationBonus instead.
    if (!m_IsAwake)
        return;
    EndPeriodIn(SaturatingAdd(m_RemainingTicks, amount));
    Save();
}

void Restaurant::SetTicksInRestaurant(int amount)
{
    if (!m_IsAwake)
        return;
    Log::Info("Ticks set: {}", amount);
    // An amount of 0 or less doesn't send the restaurant to sleep here; the next OnTick finds zero
    // and does.
    EndPeriodIn(amount);
    Save();
}

// Sleep and waking

void Restaurant::GoSleep()
{
    // The slots are not settled here, so both callers follow up with
    // VerifyIngredientStatusAtSleepingRestaurant.
    m_IsAwake = false;
    RefreshPedestal();
    EV_StateChange.Raise(LandscapeState::NIGHT);
    Save();
    CrowdManager::Instance->TryMakeProtestAt(m_ID);
    CityBuilder::Instance->RetreatFromNotifications(m_ID);
    AvisosController::Instance->TrySubscribeAviso(AvisoID::SleepRest, m_ID);
}

void Restaurant::WakeUp(bool fullTime, bool newlyAcquired)
{
    // m_IsAwake turns true late in NewDawn and ResumePeriod, so the second flag covers the steps
    // before that; without it, a nested call could start the period twice.
    if (m_IsBeingAwaken || m_IsAwake)
        return;
    m_IsBeingAwaken = true;
    if (fullTime) {
        NewDawn(newlyAcquired, true);
        AudioManager::Instance->PlaySFXFromGroup(newlyAcquired ? SFXGroups::RestaurantBuy
                                                               : SFXGroups::RestaurantWakeUp);
        CrowdManager::Instance->TryMakeCelebrationAt(m_ID);
    } else {
        ResumePeriod();
    }
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::SleepRest);
    m_IsBeingAwaken = false;
}

void Restaurant::ResumePeriod()
{
    // Continues a period that outlasted the time away. The ticks left are counted again from the
    // present global tick, with no lucky chance, no payout of the storage and no new activation of
    // the slots.
    EndPeriodIn(m_RemainingTicks);
    // The awake state is passed explicitly because m_IsAwake is still false at this point.
    Save(true);
    RefreshSkyTime();
    CityBuilder::Instance->ApplyForNotifications(m_ID);
    m_IsAwake = true;
    ChangeButtonState();
}

void Restaurant::NewDawn(bool newlyAcquired, bool tryLuckyChance)
{
    if (m_RelicLuckyChancePermission && !newlyAcquired && tryLuckyChance)
        DoLuckyChance();
    // Still asleep here, so held time ingredients lengthen the period that is about to start.
    SetActiveAllIngredientsInBonusSlots();
    CalcProduction();
    // GetMaxTicks reads the salsa ticks that activating the slots has just added, so it can't move
    // above that call.
    EndPeriodIn(GetMaxTicks());
    EV_StateChange.Raise(LandscapeState::EARLY);
    // Waking is what pays out the storage. If the cooldown refuses the payout, the tacos stay
    // stored for a later one.
    DrainStorage();
    Save(true);
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::OfferNewDawn);
    CityBuilder::Instance->ApplyForNotifications(m_ID);
    m_IsAwake = true;
    ChangeButtonState();
    if (!RefreshPedestal())
        Log::Info("BARREL ES NULL: {}", m_ID);
}

float Restaurant::GetLuckyChanceValue() const
{
    // The four sources simply add up: 0.05, 0.1, 0.1 and 0.05 make a chance of 0.3.
    return m_RelicGoodLuckChances + GameData::Instance->m_GoodLuckChances + GetPrestigeLuckyChance()
        + PerkManager::Instance->m_Luckytopia;
}

void Restaurant::DoLuckyChance()
{
    if (!TutorialManager::Instance->LuckyChanceUnlocked())
        return;
    ManagerFX::Instance->PlayFX(SpecialFX::WAKEUP_RESTAURANT, m_ID);
    // A failed roll has a price: with a chance of 0.3, a roll of 0.5 takes one point of happiness.
    if (Random::Real() > GetLuckyChanceValue()) {
        M_CurHappiness(M_CurHappiness() - 1);
        return;
    }
    // The prize is given just for the restaurant in the centre of the view, but a lucky wake-up
    // elsewhere still counts towards the achievement.
    if (CityBuilder::CentredIndex() == m_ID)
        GiveLuckyPrize();
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::ACTIVATE_LUCKY_CHANCE,
                                                       ++GameData::Instance->m_LuckyChanceTriggered);
}

void Restaurant::GiveLuckyPrize()
{
    QuestManager::Instance->UpdateQuestStatus(QuestType::ActivateLucky, 1);
    switch (static_cast<LuckyPrize>(Choose(GameData::Instance->m_LuckyChancesProbs))) {
    case LuckyPrize::Happiness:
        ManagerFX::Instance->PlayFX(SpecialFX::LUCKY_HAPPY, m_ID);
        TacoDropManager::Instance->DropHappiness(m_ID);
        break;
    case LuckyPrize::TacoBurst:
        ManagerFX::Instance->PlayFX(SpecialFX::LUCKY_TACODROP, m_ID);
        TacoDropManager::Instance->WakeupEvent(m_ID, GameData::Instance->m_TacoDropsLucky);
        break;
    case LuckyPrize::ChiliCoin:
        ManagerFX::Instance->PlayFX(SpecialFX::LUCKY_CHILIDROP, m_ID);
        TacoDropManager::Instance->DropChilicoin(m_ID);
        break;
    }
}

// Storage

void Restaurant::SetStorage(double storage)
{
    m_TacoStorage = m_RestaurantSave.storage = storage;
}

void Restaurant::AddProfitsToStorage(double profits)
{
    SetStorage(m_TacoStorage + profits);
    Save();
}

double Restaurant::GetStoragePayout() const
{
    // With 1000 tacos stored and a perk value of 0.25 the payout is 1250. The storage itself is
    // not changed.
    return m_TacoStorage + m_TacoStorage * PerkManager::Instance->m_AfterHours;
}

void Restaurant::DrainStorage()
{
    const double amount = GetStoragePayout();
    if (m_DrainCooldown || amount <= 0)
        return;
    Start(OnDrainCooldown());
    GameData::Instance->AddTacos(amount, true);
    // Emptying the storage doesn't save by itself; NewDawn saves straight after the call.
    SetStorage(0);
}

Routine Restaurant::OnDrainCooldown()
{
    m_DrainCooldown = true;
    co_await Seconds(1);
    m_DrainCooldown = false;
}

void Restaurant::ClearStorage()
{
    RemovePartialStorage(1);
}

void Restaurant::RemovePartialStorage(float percentage)
{
    // Rounds down to whole tacos: taking 0.25 from 101 leaves 75. A percentage of 1 leaves 0,
    // which is how ClearStorage works.
    SetStorage(std::floor(m_TacoStorage * (1 - percentage)));
    Save();
    m_Controller->UpdateInfo(false);
}

// Time away

void Restaurant::ResolveOfflineProduction()
{
    // WakeUp does nothing for a restaurant that is awake, so the flag must be down before the
    // period can be resumed at the end.
    m_IsAwake = false;
    // CalcOfflineProfits multiplies by m_Production, so it has to be up to date first.
    CalcProduction();
    // The record was saved asleep, with -1 as its end tick, so there is no period to resolve and
    // nothing was earned.
    if (!IsValidSaveTime) {
        ReloadSlotRemainingTicks();
        m_OfflineProduction = 0;
        SetRemainingTicks(0);
        EV_StateChange.Raise(LandscapeState::NIGHT);
        AvisosController::Instance->TrySubscribeAviso(AvisoID::SleepRest, m_ID);
        return;
    }

    SetRemainingTicks(TimeManager::Instance->GetRemainingTicksSinceLastTickSaved(m_GlobalTickEndTime));
    m_OfflineTime = TimeManager::Instance->GetProductiveTicks(m_GlobalTickEndTime);
    if (m_RemainingTicks == 0) {
        GoSleep();
        VerifyIngredientStatusAtSleepingRestaurant();
    }
    // Even a cheater's slots must move over to the new tick counter; he only forfeits the tacos.
    const double profits = CalcOfflineProfits(m_OfflineTime);
    m_OfflineProduction = GameData::Instance->m_CheetosFound ? 0 : profits * GetCurOfflineProdMultiplier();
    // Waking comes last because ResumePeriod overwrites the old end tick, from which the time away
    // was worked out above.
    if (m_RemainingTicks > 0)
        WakeUp(false, false);
}

double Restaurant::CalcOfflineProfits(int ticks)
{
    double salsaTicks = 0;
    for (int i = 0; i < SlotCount; ++i) {
        BonusSlot& slot = m_BonusSlots[i];
        if (!CountsDown(slot))
            continue;
        const int left = TimeManager::Instance->GetRemainingTicksSinceLastTickSaved(slot.globalTickEndTime, ticks);
        const int ranFor = left > 0 ? ticks : TimeManager::Instance->GetProductiveTicks(slot.globalTickEndTime);
        // A salsa counts for the ticks it really ran, never more than the time asked about.
        if (Inventory::Instance->IsAnItemBonusMod(slot.m_ContentID, slot.m_CurType))
            salsaTicks += slot.m_Bonus * std::min(ranFor, ticks);

        // From here on the slot's end tick and its ticks left are the same number.
        m_RemainingTicksPerSlot[i] = slot.globalTickEndTime = left;
        if (left == 0) {
            slot.Clear();
            RefreshPedestal();
        }
        SaveSlot(i);
    }
    // Each salsa adds its bonus times its ticks as extra production ticks: 100 ticks with a 0.5
    // salsa that ran for 40 give (20 + 100) * production, or 6000 at a production of 50.
    return (salsaTicks + ticks) * m_Production;
}

void Restaurant::ReloadSlotRemainingTicks()
{
    // For a sleeping restaurant the stored end tick already holds the ticks left, as
    // VerifyIngredientStatusAtSleepingRestaurant wrote it, so it is copied without subtracting the
    // clock.
    for (int i = 0; i < SlotCount; ++i)
        m_RemainingTicksPerSlot[i] = CountsDown(m_BonusSlots[i]) ? m_BonusSlots[i].globalTickEndTime : 0;
}

} // namespace zanto
