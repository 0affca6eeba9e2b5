// GameData's currencies and flags; the ticks and protocols are in game_data_protocols.cpp.
#include "core/state/game_data.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "economy/counters/score_display.h"
#include "economy/counters/tps_text_manager.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/base/log.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/planets/space_manager.h"
#include "progression/ritual/cosmic_seeds.h"
#include "services/cloud/game_save_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zanto {
namespace {

// The icons of a floating amount.
constexpr int TacoIcon = 0;
constexpr int ChiliCoinIcon = 1;

// A quiet period lasts more than this many full ticks.
constexpr std::uint32_t SafeZoneTicks = 2;

SaveDataManager& Save()
{
    return *SaveDataManager::Instance;
}

// Reports one incident to both running lessons at once; each lesson gets its own second value,
// since the same event can matter to one and not to the other.
void TellTutorials(Incident incident, int toMainLesson, int toCarneLesson)
{
    TutorialManager::Instance->m_TUTOMainMecs->IncidentCheck(incident, toMainLesson);
    TutorialManager::Instance->m_TUTOExtraCarne->IncidentCheck(incident, toCarneLesson);
}

// Zeroes the caller's counter when disturbed, so a disturbance seen between two ticks restarts the
// wait at once instead of at the next RefreshTickFlags. With a limit of 2, counts 0, 1 and 2 are
// not quiet and 3 is the first that is.
bool IsQuiet(bool disturbed, std::uint32_t& quietTicks)
{
    if (disturbed)
        quietTicks = 0;
    return quietTicks > SafeZoneTicks;
}

} // namespace

// Pure calculation that books nothing, so a reward can show the figure beforehand. Positive
// infinity becomes MAXTACOS; negative infinity and NaN become 0, as neither is greater than 0.
// With the cloner on, 50 gives 100, and an amount above half of MAXTACOS gives MAXTACOS.
double GameData::TacosReceived(double amount) const
{
    // An infinity or a NaN would be saved, and cost the player the whole balance at the next start.
    if (!std::isfinite(amount))
        amount = amount > 0 ? MAXTACOS : 0;
    return std::min(m_TacoClonerActivated ? 2 * amount : amount, MAXTACOS);
}

// Answers what was really added, which the cloner may have doubled.
double GameData::BookTacos(double amount)
{
    // The cap holds for the balance and for one add; the run's count takes the whole double, however large.
    const double doubled = m_TacoClonerActivated ? 2 * amount : amount;
    // Must run before amount is overwritten below, or the cloner would double it twice. If the
    // double is not finite, the capped figure is counted instead, so the run's total cannot turn
    // into infinity or NaN here.
    m_TacosThisReset += std::isfinite(doubled) ? doubled : TacosReceived(amount);
    amount = TacosReceived(amount);
    // The sum is kept before the cap is applied: a balance of 100 and a cloned add of 50 leave 200
    // in both fields, and they differ only once the sum passes MAXTACOS.
    m_TempTacosAmount = m_TacosAmount + amount;
    m_TacosAmount = std::min(m_TempTacosAmount, MAXTACOS);
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::MAKE_TOTAL_TACOS,
                                                       m_TacosAllTime + m_TacosThisReset);
    return amount;
}

// Counts the roll first, then books the tacos, and shows the booked amount rather than the one
// passed in. Unlike AddTacos it does not save the balance itself; SaveRun does so at the next full
// tick.
void GameData::AddSlideTacos(double amount, bool showText)
{
    m_SwipesThisReset += 1;
    if (FiestaManager::Instance->m_OnFiesta)
        FiestaManager::Instance->AddADrag();
    amount = BookTacos(amount);
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::MAKE_DRAGS_WITH_TORTILLA,
                                                       m_SwipesThisReset + m_SwipesAllTime);
    TellTutorials(Incident::TacoAmount, -1, 0);
    ScoreDisplay::Instance->AddSlideTacos(amount);
    if (showText)
        TPSTextManager::Instance->ActivateText(amount, TacoIcon);
}

void GameData::AddTacos(double amount, bool showText)
{
    amount = BookTacos(amount);
    // What a prize or a boost cost is saved at once, so a crash before the next tick must not take its tacos.
    if (!m_IsTickTime)
        Save().SaveTacosAmount(m_TacosAmount);
    TellTutorials(Incident::TacoAmount, -1, 0);
    if (showText)
        TPSTextManager::Instance->ActivateText(amount, TacoIcon);
}

// Takes the whole price or nothing: on false the balance, the save and the tutorials are
// untouched. A price equal to the balance is accepted and leaves 0, while a NaN price fails the
// comparison and is refused.
bool GameData::SpendTacos(double tacos, SpendType reason)
{
    if (!CanAfford(tacos))
        return false;

    m_TacosAmount -= tacos;
    // Inside a tick this write is skipped, because SaveRun stores the balance at every full tick;
    // outside one, the payment is saved before the caller goes on.
    if (!m_IsTickTime)
        Save().SaveTacosAmount(m_TacosAmount);
    TellTutorials(Incident::SpendTacos, Index(reason), Index(reason));
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::BuyRest);
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::BuyCarne);
    return true;
}

// The share is a fraction, not a number out of a hundred: 0.1 of 1005 tacos is 100.5, and the
// floor takes 100. The loss is limited to the balance because SpendTacos would refuse anything
// larger and take nothing.
void GameData::RemoveTacoPercentage(float share)
{
    // Late balances are beyond single precision's range, and near it the product can round up past the balance.
    const bool fitsFloat = m_TacosAmount <= std::numeric_limits<float>::max();
    const double loss = fitsFloat ? static_cast<float>(m_TacosAmount) * share : m_TacosAmount * share;
    SpendTacos(std::min(std::floor(loss), m_TacosAmount), SpendType::BadEvent);
}

// Adds the full amount even when the day's tally passes the daily maximum, which is not checked
// here. Both sums saturate, so a huge gift stops at the integer limit instead of wrapping to a
// negative balance.
void GameData::AddPremiumCoins(int amount, bool countForToday, Vec2 position)
{
    constexpr int dailyCountHint = 0;

    if (countForToday) {
        m_PremiumCoinThisDay = SaturatingAdd(m_PremiumCoinThisDay, amount);
        Save().SaveChilicoinThisDay(m_PremiumCoinThisDay);
        if (UIDisplayController::Instance->IsTacoDisplayed())
            TacoPeopleManager::Instance->MakeTutorial(dailyCountHint, false);
        SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::ChiliCoinCloner);
    }
    SetPremiumCoins(SaturatingAdd(m_PremiumCoinAmout, amount));
    TPSTextManager::Instance->ActivateText(amount, ChiliCoinIcon, position);
}

// Leaves the day's tally alone, so test coins use up none of the daily allowance.
void GameData::DebugAddPremiumCoins(int amount)
{
    AddPremiumCoins(amount, false, {});
}

bool GameData::SpendPremiumCoin(int price)
{
    if (!CanAffordPremium(static_cast<float>(price)))
        return false;
    SetPremiumCoins(m_PremiumCoinAmout - price);
    return true;
}

// Both adding and spending end here, which keeps the field, the save and the counter on screen in
// step. Assigning the field directly would leave the other two behind, and SaveRun does not write
// chili coins.
void GameData::SetPremiumCoins(int coins)
{
    m_PremiumCoinAmout = coins;
    Save().SavePremiumCoin(coins);
    ScoreDisplay::Instance->UpdateChilliAmount(coins);
}

int GameData::MaxChilicoinPerDay() const
{
    return m_ChiliClonerActivated ? m_BonusPremiumCoinPerDay : m_MaxPremiumCoinPerDay;
}

void GameData::AddMedals(int amount)
{
    SetMedals(SaturatingAdd(m_MedalsAmount, amount));
}

bool GameData::SpendMedals(int price)
{
    if (!CanAffordMedals(price))
        return false;
    SetMedals(m_MedalsAmount - price);
    return true;
}

// The counterpart of SetPremiumCoins for medals, with the same duty: field, save and display
// change together.
void GameData::SetMedals(int medals)
{
    m_MedalsAmount = medals;
    Save().SaveMedals(medals);
    ScoreDisplay::Instance->UpdateMedals(medals);
}

// Takes the cube root of tacos over the divisor and drops the fraction. With a divisor of 1000,
// 8000 tacos give 2 seeds and 7999 give 1. GetSaveData sets the divisor; until then it is 1.
double GameData::ConvertToCosmicSeeds(double tacos) const
{
    // A hair above a third, so that a perfect cube does not round down to one seed less.
    constexpr float m_ThirdValue = 0.33333334f;

    const double seeds = std::floor(std::pow(tacos / m_SeedDivisor, m_ThirdValue));
    Log::Info("SEED CONVERTION->  TACOS: {}, SEEDS: {}", tacos, seeds);
    return seeds;
}

void GameData::CalculateCosmicSeeds(int restaurantLevels, int carneLevels)
{
    // One seed for each level: 12 restaurant levels and 5 carne levels make 17. The cast comes
    // before the addition, so two large counts cannot overflow an int.
    m_PlanetSeedCalculated = static_cast<double>(restaurantLevels) + carneLevels;
    TacoStatueManager::Instance->TryUpdateSeeds(StatueSeedText());
}

// The field order is a format shared with ReadGameDataStr, which reads by position: tacos, chili
// coins, seeds, medals. Change both together, or old texts will load into the wrong currencies.
std::string GameData::GetGameDataStr() const
{
    return fmt::format("{}@{}@{}@{}", ToStoredText(m_TacosAmount), m_PremiumCoinAmout, ToStoredText(m_CosmicSeedAmount),
                       m_MedalsAmount);
}

// Replaces the four fields in memory only; it neither saves them nor refreshes the displays.
void GameData::ReadGameDataStr(std::string_view text)
{
    const StoredFields fields(text, '@');
    m_TacosAmount = fields.Double(0);
    m_PremiumCoinAmout = fields.Int(1);
    m_CosmicSeedAmount = fields.Double(2);
    m_MedalsAmount = fields.Int(3);
}

// Runs once in each full tick, which makes the counters' unit a full tick. The safe zone checks
// only reset them and never raise them, so asking often does not shorten the wait.
void GameData::RefreshTickFlags()
{
    m_TicksWithoutFiesta = FiestaManager::Instance->m_OnFiesta ? 0 : m_TicksWithoutFiesta + 1;
    m_TicksWithoutPopup = PopUpManager::Instance->IsPopupActive() ? 0 : m_TicksWithoutPopup + 1;
    m_TicksWithoutOverlay = m_MenuDisplayed ? 0 : m_TicksWithoutOverlay + 1;
}

bool GameData::IsFiestaSafeZone()
{
    return IsQuiet(FiestaManager::Instance->m_OnFiesta, m_TicksWithoutFiesta);
}

bool GameData::IsPopupSafeZone()
{
    return IsQuiet(PopUpManager::Instance->IsPopupActive(), m_TicksWithoutPopup);
}

bool GameData::IsOverlaySafeZone()
{
    return IsQuiet(m_MenuDisplayed, m_TicksWithoutOverlay);
}

// Has no counter, so it turns true as soon as space is hidden, with no quiet ticks to wait for.
bool GameData::IsSpaceSafeZone() const
{
    return !SpaceManager::Instance()->IsVisible();
}

bool GameData::IsZantaSuerteSafeZone()
{
    return IsFiestaSafeZone() && IsPopupSafeZone() && IsOverlaySafeZone() && IsSpaceSafeZone();
}

int GameData::GreenLightToDisplayLastRelic() const
{
    return Save().GetVHRelicPermission();
}

void GameData::SetGreenLightToDisplayLastRelic(int permission)
{
    Save().SaveVHRelicPermission(permission);
}

// Passing false switches the cloner off in memory only: the save still says owned, and GetSaveData
// turns it on again at the next load. The setters for the other clones, auto tap and talismans
// work alike.
void GameData::SetTacoClonerActive(bool active)
{
    m_TacoClonerActivated = active;
    Save().SaveTacoClonerStatus(true);
}

void GameData::SetChiliClonerActive(bool active)
{
    m_ChiliClonerActivated = active;
    Save().SaveChiliClonerStatus(true);
}

void GameData::SetAutoTapActive(bool active)
{
    m_AutoTapActivated = active;
    Save().SaveAutoTapStatus(true);
}

// Stores the argument itself, so this feature, unlike the cloners, can be saved as off.
void GameData::SetTacoTapActive(bool active)
{
    m_TacoTapActivated = active;
    Save().SaveTacoTapActive(active);
}

void GameData::SetTacoTapStatus(int level)
{
    m_TacoTapLevel = level;
    Save().SaveTacoTapStatus(level);
}

void GameData::SetTalismanZantaSuertePlusActive(bool active)
{
    m_TalismanZantaSuertePlusActivated = active;
    Save().SaveTalismanZantaSuertePlusStatus(true);
}

void GameData::SetTalismanPinataActive(bool active)
{
    m_TalismanPinataActivated = active;
    Save().SaveTalismanPinataStatus(true);
}

void GameData::SetTalismanPlanetSeedActive(bool active)
{
    m_TalismanPlanetSeedActivated = active;
    Save().SaveTalismanPlanetSeedStatus(true);
}

// Keeps the record as a multiplier, so a bonus of 0.5 is stored as 1.5. The achievement is tried
// on every call, with the record rather than the current bonus; SaveRunCounters stores the record
// later.
void GameData::CompareMaxSalsaBonus(float bonus)
{
    m_MaxBonusSalsaReached = std::max(m_MaxBonusSalsaReached, bonus + 1);
    if (AchievementManager::Instance->TryUnlockAchievement(AchievementType::HIGH_SALSA_BONUS, m_MaxBonusSalsaReached))
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::ITS_OVER_900);
}

float GameData::GetTacoProgress() const
{
    // Multiplying by a float reciprocal avoids integer division, which would give 0 for every
    // count below the maximum.
    return static_cast<float>(m_CurCarne) * (1.0f / MAXCARNES);
}

short GameData::GetSleepingRestaurants() const
{
    return CityBuilder::Instance->GetCurSleepingRestaurants();
}

} // namespace zanto
