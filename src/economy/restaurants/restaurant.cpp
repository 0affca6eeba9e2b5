/*
 * Holds one restaurant's rules: its saved record, level, prices, production, chef, happiness and
 * prestige. The live fields mirror m_RestaurantSave, so the chef and happiness setters write both,
 * and Save stores the record as text. Prices feed production, and CalcProduction caches the result
 * in m_Production, so it must run again after a change to the level or a bonus. Prestige is kept
 * apart, in the platform preferences, and raises minimum happiness, the salsa bonus and luck
 * through the PrestigeGranted sums.
 */
#include "economy/restaurants/restaurant.h"

#include "core/audio/audio_manager.h"
#include "core/base/stored_text.h"
#include "core/effects/flashing_image.h"
#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/city/block_data.h"
#include "economy/city/city_builder.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "platform/prefs.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/planets/space_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/cloud/game_save_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// The stored levels are found only by this exact text, so changing it would make prestige read as
// 0.
std::string PrestigeKey(int restaurant)
{
    return fmt::format("V2_R{}PRESTIGE", restaurant);
}

} // namespace

// Looks

int Restaurant::GET_REST_RELIC_ID() const
{
    const int lastSkin = static_cast<int>(SpriteResources::Instance->m_RelicRestaurants.size()) - 1;
    return HAS_RESTAURANT_RELIC() ? std::min(m_RelicRestaurantID, lastSkin) : -1;
}

void Restaurant::ChangeButtonState()
{
    m_Controller->UpdateInfo(false);
    m_Controller->UpdateVisuals();
}

void Restaurant::UpdateUpgradeArrow(bool enabled)
{
    // While the info canvas is off the arrow keeps its old state, so the call must be repeated
    // once the canvas is shown.
    if (!UIDisplayController::Instance->m_CityInfoCanvases[m_ID]->IsEnabled())
        return;
    m_Controller->m_BlockData->m_UpgradeArrow->SetEnabled(enabled);
    m_Controller->m_BlockData->m_ArrowFlash->Flash(enabled);
}

// Life

void Restaurant::Construct()
{
    if (SaveDataManager::Instance->GetGameResets() > 0)
        ReadSavedData();
    m_RestaurantSave.restaurantLevel = 1;
    m_RestaurantSave.storage = 0;
    M_ChefLevel(std::max(m_RestaurantSave.chefLevel, M_PrestigeMinChefLevel()));
    m_RestaurantSave.chefHappiness = M_MaxHappiness();
    SetSavedData();
    ReadPrestigeData();
    // Set again because the prestige just read can raise the minimum happiness.
    M_CurHappiness(M_MaxHappiness());
    SetSlotValues();
    CalcProduction();
}

void Restaurant::ReadSavedData()
{
    const std::string stored = SaveDataManager::Instance->GetRestaurantData(m_ID);
    if (!stored.empty())
        m_RestaurantSave.SetData(stored);
}

void Restaurant::SetSavedData()
{
    RestaurantSave& record = m_RestaurantSave;
    record.restaurantLevel = std::clamp<short>(record.restaurantLevel, 1, MAXRESTAURANTLEVEL);
    m_RestaurantLevel = record.restaurantLevel;
    M_ChefLevel(record.chefLevel);
    M_CurHappiness(record.chefHappiness);
    // Turns negative storage into 0, and NaN too, because std::max returns its first argument when
    // the comparison fails.
    SetStorage(std::max(0.0, record.storage));
    IsValidSaveTime = record.validTime;
    m_GlobalTickEndTime = record.globalTickEndTime;
}

// A restaurant that is not built in this run was never loaded, yet its record holds the chef of earlier runs.
void Restaurant::ReadRecordIfNotBuilt()
{
    if (IsBuilt())
        return;
    ReadSavedData();
    M_ChefLevel(m_RestaurantSave.chefLevel);
    // Writes the field directly, so the record, the controller and the zero-happiness tutorial are
    // left alone and no minimum applies.
    m_CurHappiness = std::clamp(m_RestaurantSave.chefHappiness, 0, M_MaxHappiness());
}

void Restaurant::SaveClearedForReset()
{
    // Without this, an unbuilt restaurant would save an unread record over the chef of earlier
    // runs.
    ReadRecordIfNotBuilt();
    SaveDataManager::Instance->SaveRestaurantData(m_ID, m_RestaurantSave.ToClearedDataString(true, true, false, false));
}

void Restaurant::Save()
{
    Save(m_IsAwake);
}

void Restaurant::Save(bool awake)
{
    SaveDataManager::Instance->SaveRestaurantData(m_ID, m_RestaurantSave.ToString(awake));
}

bool Restaurant::LevelUpRestaurant()
{
    if (m_RestaurantLevel > MAXRESTAURANTLEVEL)
        return false;
    m_RestaurantLevel = m_RestaurantSave.UpdateRestaurantLevel(true);
    // The first thirty achievements are the restaurants' own.
    AchievementManager::Instance->TryUnlockAchievement(static_cast<AchievementType>(m_ID), m_RestaurantLevel);
    UIOverlayManager::Instance->m_isLevelUp = true;
    UIOverlayManager::Instance->m_LevelUpRestID = m_ID;
    ManagerFX::Instance->PlayFX(SpecialFX::LEVELUP_UI_RESTAURANT, 0);
    SettleLevel();
    QuestManager::Instance->UpdateQuestStatus(QuestType::LevelUpRestaurant, 1);
    AudioManager::Instance->PlaySFXFromGroup(SFXGroups::RestaurantLevelUp);
    return true;
}

bool Restaurant::DowngradeRestaurant()
{
    if (m_RestaurantLevel < 2)
        return false;
    m_RestaurantLevel = m_RestaurantSave.UpdateRestaurantLevel(false);
    ManagerFX::Instance->PlayFX(SpecialFX::LEVELDOWN_RESTAURANT, m_ID);
    SettleLevel();
    return true;
}

void Restaurant::SettleLevel()
{
    Save();
    CalcProduction();
    SpaceManager::Instance()->UpdateProgress();
    m_Controller->RefreshLevel();
}

// Prices. The factors are single precision on purpose: saved games were priced with them.

double Restaurant::GetPurchasePrice() const
{
    if (m_ID == 0)
        return m_BasePrice;
    const CityBuilder& city = *CityBuilder::Instance;
    const float mainFactor = city.IsMainPriceIncrease(m_ID) ? 1 + city.m_mainPurchasePriceMult : 1;
    // With a base of 1000 and multipliers of 0.25 and 0.5, a main restaurant costs 1000 * 1.25 *
    // 1.5 = 1875; restaurant 0 skips both.
    return m_BasePrice * (1 + city.m_purchasePriceMult) * mainFactor;
}

double Restaurant::GetBuyCost() const
{
    // The perk's factor applies to the purchase alone; GetLvUpPurchasePrice and production start
    // from the price without it.
    return std::ceil(GetPurchasePrice() * PerkManager::Instance->m_RestauantCost);
}

double Restaurant::GetLvUpPurchasePrice(int lv) const
{
    // Grows in a straight line with the level bought: a price of 1000 and a factor of 0.25 make
    // level 5 cost 1250.
    return std::ceil(GetPurchasePrice() * CityBuilder::Instance->m_LvCostFactor * lv);
}

double Restaurant::GetLastPurchasePrice(int lv) const
{
    return lv == 1 ? GetPurchasePrice() : GetLvUpPurchasePrice(lv);
}

double Restaurant::GetLevelUpCost() const
{
    return IsFreeToBuild() ? 0 : GetLvUpPurchasePrice(m_RestaurantLevel + 1);
}

bool Restaurant::IsFreeToBuild() const
{
    if (IsBuilt())
        return false;
    const bool loyaltyGift =
        m_ID < SaveDataManager::Instance->GetLoyaltyRestaurants() && GameData::Instance->m_GameResets == 0;
    // IDs count from 0, so a value of 3 frees restaurants 0, 1 and 2. The loyalty gift lasts only
    // until the first reset, while the perk applies in each run.
    return loyaltyGift || m_ID < PerkManager::Instance->m_RestaurantsOnStart;
}

// Production

double Restaurant::GetProductionAtLv(int lv) const
{
    const CityBuilder& city = *CityBuilder::Instance;
    // Output follows the price, so changing a price factor changes production as well. A last
    // price of 2000, a production value of 0.125, growth of 1, level 4 and M_ID_base1() of 3 give
    // 250 + 12 = 262.
    return std::ceil(GetLastPurchasePrice(lv) * city.GetProdValue(m_ID) * city.m_prodGrowth + lv * M_ID_base1());
}

double Restaurant::M_BonusNeighTPS() const
{
    return PerkManager::Instance->m_NeighborBonus ? GetNeighborTPS() : 0;
}

double Restaurant::GetNeighborTPS() const
{
    // Uses level 1 whatever the neighbour's own level is, so levelling it up leaves this bonus
    // unchanged.
    return m_ID == 0 ? 0 : CityBuilder::Instance->At(m_ID - 1).GetProductionAtLv(1);
}

float Restaurant::GetSalsaBonus() const
{
    const PerkManager& perks = *PerkManager::Instance;
    const float bonus =
        perks.m_EmpireBonus + static_cast<float>(m_SalsaTPSBonus) + perks.m_SolarPower + M_PrestigeProdAdd();
    // Asking for the bonus also reports it to GameData, so this const getter does more than read.
    GameData::Instance->CompareMaxSalsaBonus(bonus);
    return bonus;
}

void Restaurant::CalcProduction()
{
    m_Production = GetTickProduction() * (1 + GetSalsaBonus());
}

double Restaurant::GetTickProduction() const
{
    return GetProductionAtLv(m_RestaurantLevel) + M_BonusNeighTPS();
}

double Restaurant::GetProductionPerLv() const
{
    return GetProductionAtLv(m_RestaurantLevel + 1) - GetProductionAtLv(m_RestaurantLevel);
}

// Chef and happiness

void Restaurant::M_ChefLevel(int level)
{
    m_ChefLevel = m_RestaurantSave.chefLevel = std::clamp(level, 1, MAXCHEFLEVEL);
}

int Restaurant::M_CurHappiness() const
{
    // Until the tutorial unlocks chefs, callers get m_IgnorantHappiness, while m_CurHappiness goes
    // on holding the value that was set.
    return TutorialManager::Instance->ChefsUnlocked() ? m_CurHappiness : m_IgnorantHappiness;
}

void Restaurant::M_CurHappiness(int happiness)
{
    // Not a clamp: perks and relics can lift the minimum above the maximum.
    const int minimum = M_MinHappiness();
    m_CurHappiness = happiness < minimum ? minimum : std::min(happiness, M_MaxHappiness());
    m_RestaurantSave.chefHappiness = m_CurHappiness;
    m_Controller->RefreshHappiness();
    if (m_CurHappiness == 0)
        TutorialManager::Instance->m_TUTOZeroEnergy->IncidentCheck(Incident::NoHappiness, -1);
}

int Restaurant::M_MinHappiness() const
{
    return PerkManager::Instance->m_ChefHappiness + m_RelicMinHappyBonus + M_PrestigeMinHappiness();
}

InlineGraphID Restaurant::HappinessIcon() const
{
    const int happiness = M_CurHappiness();
    if (happiness >= M_MaxHappiness())
        return InlineGraphID::HAPPY_3;
    return happiness > 0 ? InlineGraphID::HAPPY_2 : InlineGraphID::HAPPY_1;
}

void Restaurant::AddHappiness(int amount)
{
    QuestManager::Instance->UpdateQuestStatus(QuestType::IncreaseHappy, 1);
    M_CurHappiness(SaturatingAdd(M_CurHappiness(), amount));
    // An unbuilt restaurant's record was not loaded, so saving it could overwrite the chef of
    // earlier runs.
    if (IsBuilt())
        Save();
}

void Restaurant::LevelUpChef(int lvl, bool doubled)
{
    // Brings in the stored chef first; the raise then builds on it, and Save below writes the
    // loaded record, not a blank one.
    ReadRecordIfNotBuilt();
    if (m_ChefLevel < MAXCHEFLEVEL) {
        // Doubling leaves the perk's level alone: lvl 3 doubled with a perk of 1 gives 7.
        // Happiness is raised by the same step, even where the chef level stops at its maximum.
        const int step = (doubled ? 2 * lvl : lvl) + PerkManager::Instance->m_ChefExtraLevel;
        M_ChefLevel(m_ChefLevel + step);
        M_CurHappiness(M_CurHappiness() + step);
        Save();
    }
    if (CityBuilder::Instance->GetChefsAtMaxLevel())
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_CHEFS_MAX_LEVEL, 0);
}

float Restaurant::GetCurOfflineProdMultiplier() const
{
    return m_OfflineFactor * static_cast<float>(M_CurHappiness());
}

float Restaurant::GetMaxOfflineProdPercentage() const
{
    return m_OfflineFactor * static_cast<float>(M_MaxHappiness());
}

// Prestige

void Restaurant::ReadPrestigeData()
{
    const std::string key = PrestigeKey(m_ID);
    if (!platform::Prefs().HasKey(key))
        platform::Prefs().SetInt(key, 0);
    M_PrestigeLevel = std::clamp(platform::Prefs().GetInt(key), 0, MAXPRESTIGELEVEL);
    m_Controller->UpdateVisuals();
}

void Restaurant::ADD_PRESTIGE()
{
    // Raised before the loop, because the step there and PrestigeValue both read the new level.
    M_PrestigeLevel = std::min(M_PrestigeLevel + 1, MAXPRESTIGELEVEL);
    platform::Prefs().SetInt(PrestigeKey(m_ID), M_PrestigeLevel);
    // Every level that promotes the chef counts here, the ones not reached with a step of 0, which still brings the
    // perk's extra chef level.
    const auto& grants = GameData::Instance->m_PrestigeLevelGrants;
    // If levels 3 and 5 grant chef levels, level 3 is worth 2 and the perk is worth 1, then
    // reaching level 3 raises the chef by 2 + 1 and then by 0 + 1, 4 in all.
    for (int level = 1; level <= MAXPRESTIGELEVEL; ++level) {
        if (grants[level - 1] == PrestigeGrant::ChefLevels)
            LevelUpChef(M_PrestigeLevel == level ? static_cast<int>(PrestigeValue(level)) : 0, false);
    }

    // GameSaveManager is asked only when all restaurants have their prestige and the game's own
    // unlock reports success.
    if (CityBuilder::Instance->GetAllRestaurantsPrestige()
        && AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_PRESTIGE_GET, 0))
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::IM_BONAFIDE);
}

// What a prestige level grants, or 0 until it is reached.
float Restaurant::PrestigeValue(int level) const
{
    return M_PrestigeLevel >= level ? GameData::Instance->m_PrestigeLevelsData[level - 1] : 0;
}

// What the levels reached grant of one kind, together.
float Restaurant::PrestigeGranted(PrestigeGrant grant) const
{
    const auto& grants = GameData::Instance->m_PrestigeLevelGrants;
    float granted = 0;
    // Unreached levels add 0: with grants of 0.5 at level 2 and 0.25 at level 4, a restaurant at
    // level 3 gets 0.5.
    for (int level = 1; level <= MAXPRESTIGELEVEL; ++level)
        granted += grants[level - 1] == grant ? PrestigeValue(level) : 0;
    return granted;
}

float Restaurant::M_PrestigeProdAdd() const
{
    return PrestigeGranted(PrestigeGrant::Salsa);
}

int Restaurant::M_PrestigeMinHappiness() const
{
    return static_cast<int>(PrestigeGranted(PrestigeGrant::Happiness));
}

int Restaurant::M_PrestigeMinChefLevel() const
{
    return static_cast<int>(PrestigeGranted(PrestigeGrant::ChefLevels));
}

float Restaurant::GetPrestigeLuckyChance() const
{
    return PrestigeGranted(PrestigeGrant::Luck);
}

int Restaurant::AddPrestigeOT() const
{
    return static_cast<int>(PrestigeValue(1));
}

float Restaurant::GetProportionTo(int dividend, int divisor)
{
    // Guards against a zero divisor and caps at 1: 3 of 4 gives 0.75, 5 of 4 gives 1.
    return divisor == 0 ? 0 : std::min(static_cast<float>(dividend) / static_cast<float>(divisor), 1.0f);
}

} // namespace zanto
