/*
 * Keeps the level of each carne and derives prices, production and seeds from those levels. A
 * purchase runs from TryUpgradeCarne through BuyMeat, which takes the tacos, to UpgradeCarne,
 * which raises the level, saves it and refreshes the cached total. GetSwipeProduction reads that
 * cache, so a level changed by other means needs a call to UpdateCarnesProduction afterwards. The
 * loops over the carnes reached stop at the first level of 0, so they count on carnes being bought
 * in order.
 */
#include "economy/carnes/carne_manager.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "engine/base/log.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/planets/space_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "tutorials/steps/tuto_extra_carne.h"
#include "tutorials/steps/tuto_main_mecs.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {

void CarneManager::Initialize()
{
    ReadTacoSave();
    UpdateCarnesProduction();
}

void CarneManager::ReadTacoSave()
{
    const std::vector<int> levels = ParseInts(SaveDataManager::Instance->GetTacoLevel(), '#', MAXCARNES);
    // Clamping turns a stored -3 into 0 and a number above MAXCARNELEVEL into that maximum, so
    // prices and sums start from levels in range.
    for (int carne = 0; carne < MAXCARNES; ++carne)
        m_Carnes[carne].m_Level = std::clamp(levels[carne], 0, MAXCARNELEVEL);
}

std::string CarneManager::GetCarnesSaveStr() const
{
    std::array<int, MAXCARNES> levels{};
    std::ranges::transform(m_Carnes, levels.begin(), &CCarne::m_Level);
    return Join(levels, "#");
}

int CarneManager::GetCarneLevel(int carne) const
{
    // An index past the last carne reads as level 0, which ends the loops in GetLastUnlockedCarne
    // and GetSeedsCount when all are owned.
    return InRange(m_Carnes, carne) ? m_Carnes[carne].m_Level : 0;
}

int CarneManager::GetLastUnlockedCarne() const
{
    int carne = 1;
    while (GetCarneLevel(carne) > 0)
        ++carne;
    return carne;
}

int CarneManager::GetMinOverall() const
{
    // Carne 0 is left out, and the result stays 0 until each of the others has been bought.
    return std::ranges::min(std::span(m_Carnes).subspan(1), {}, &CCarne::m_Level).m_Level;
}

int CarneManager::GetLevelCount() const
{
    int levels = 0;
    for (const CCarne& carne : m_Carnes)
        levels += carne.m_Level;
    return levels;
}

// A carne that no earlier run reached counts squared.
int CarneManager::GetSeedsCount() const
{
    // With 2 reached before and 4 owned now, the sum is 1 + 2 + 9 + 16 = 28.
    const int reachedBefore = SaveDataManager::Instance->GetGlobalCarneCount();
    int seeds = 0;
    for (int carne = 1; GetCarneLevel(carne) > 0; ++carne)
        seeds += carne > reachedBefore ? carne * carne : carne;
    return seeds;
}

bool CarneManager::CanAffordNextCarneForSale() const
{
    const int onOffer = GetLastUnlockedCarne();
    // The range check has to come first: with all carnes owned, onOffer equals MAXCARNES and would
    // index past m_Carnes in the price.
    return onOffer < MAXCARNES && GameData::Instance->CanAfford(GetCarneCost2(onOffer));
}

double CarneManager::GetCarneCost2(int carne) const
{
    return IsFree(carne) ? 0
                         : GetLastPurchasePrice(carne, GetCarneLevel(carne) + 1) * PerkManager::Instance->m_CarneCost;
}

bool CarneManager::IsFree(int carne) const
{
    if (carne == 1 && TutorialManager::Instance->IsPurchasingFirstCarne())
        return true;
    const bool loyalty = GameData::Instance->m_GameResets == 0 && carne < SaveDataManager::Instance->GetLoyaltyCarnes();
    // With m_CarneOnStart at 0 this reaches up to carne 1, and at 1 up to carne 2. Only the first
    // level is free this way, as the return asks for level 0.
    const bool starter = carne < PerkManager::Instance->m_CarneOnStart + 2;
    return GetCarneLevel(carne) == 0 && (loyalty || starter);
}

double CarneManager::GetLvUpPurchasePrice(int carne, int level) const
{
    // Grows linearly, without compounding: for a base cost of 100, level 2 costs 230 and level 3
    // costs 345. Level 1 costs the plain 100, through GetLastPurchasePrice.
    return m_Carnes[carne].m_BaseCost * m_LvCostFactor * level;
}

double CarneManager::GetLastPurchasePrice(int carne, int level) const
{
    return level == 1 ? m_Carnes[carne].m_BaseCost : GetLvUpPurchasePrice(carne, level);
}

void CarneManager::UpdateCarnesProduction()
{
    m_CurrentCarnesProduction = 0;
    for (int carne = 0; carne < MAXCARNES; ++carne)
        m_CurrentCarnesProduction += GetCarneProduction(carne);
}

double CarneManager::GetCarneProduction(int carne) const
{
    const int level = GetCarneLevel(carne);
    return level > 0 ? GetProductionAtLv(carne, level) : 0;
}

double CarneManager::GetProductionAtLv(int carne, int level) const
{
    // Carne 2 at level 1 with a price of 10000 gives 1.5 + 2 = 3.5, and the factor below makes it
    // 4.55.
    const double production = GetLastPurchasePrice(carne, level) * m_carneMultValue * m_carneGrowth + carne * level;
    return carne == 1 ? production : production * m_productionFactor;
}

double CarneManager::GetProductionPerLv(int carne) const
{
    return GetProductionAtLv(carne, GetCarneLevel(carne) + 1) - GetCarneProduction(carne);
}

double CarneManager::GetSwipeProduction() const
{
    return m_CurrentCarnesProduction * (1 + GetSunPower());
}

double CarneManager::GetSunPower() const
{
    const PerkManager& perks = *PerkManager::Instance;
    return perks.m_SunCityBonus * static_cast<float>(CityBuilder::Instance->m_RestaurantCount) + perks.m_SolarPower
        + perks.m_AchieverBonus * AchievementManager::Instance->GetLevelsProgress();
}

bool CarneManager::TryUpgradeCarne(int carne, bool& newlyAcquired)
{
    // Read before BuyMeat, which raises the level and would hide that this was a first purchase.
    newlyAcquired = GetCarneLevel(carne) == 0;
    return BuyMeat(carne);
}

bool CarneManager::BuyMeat(int carne)
{
    if (!GameData::Instance->SpendTacos(GetCarneCost2(carne), SpendType::BuyCarne))
        return false;
    TutorialManager::Instance->m_TUTOMainMecs->IncidentCheck(Incident::BuyCarne, -1);
    TutorialManager::Instance->m_TUTOExtraCarne->IncidentCheck(Incident::BuyCarne, 0);
    UpgradeCarne(carne);
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_RECIPES_LEVELUP, GetMinOverall());
    return true;
}

void CarneManager::UpgradeCarne(int carne)
{
    int& level = m_Carnes[carne].m_Level;
    if (level >= MAXCARNELEVEL) {
        Log::Warn("TacoManager is trying to level up the tacolevel, but tacolevel is at maximum level");
        return;
    }

    // The reference points into m_Carnes, so the level must rise before the save text and the
    // production are built from it.
    ++level;
    SaveDataManager::Instance->SaveTacoLevel(GetCarnesSaveStr());
    UpdateCarnesProduction();
    SpaceManager::Instance()->UpdateProgress();
    // After a first purchase the level is 1, so this price is 0 and nothing is suggested. From
    // level 2 on, the popup gets the cost of the following step.
    if (const double price = GetLvUpPurchasePrice(carne, level - 1); price != 0)
        SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TacoCloner, GetCarneCost2(carne), false);
    else
        Log::Info("free stuff: {}", price);
}

} // namespace zanto
