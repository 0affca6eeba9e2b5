/*
 * Fills the store's prestige screen and keeps its barrel button in step with what can still be
 * won. FakeStart writes the badges and the level texts, then DoProbs weighs the restaurants, sets
 * the button's state and has the price written. A purchase enters through UpdateRestaurant, which
 * raises the level and runs DoProbs again, while the badge waits for a separate ShowBadge call.
 * Levels count from 1 to MAXPRESTIGELEVEL, the tables behind them from 0.
 */
#include "progression/prestige/ui_prestige_manager.h"

#include "core/base/stored_text.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "tutorials/tutorials.h"

namespace zanto {
namespace {

std::string BonusLine(PrestigeGrant bonus, float value)
{
    const auto icon = TacoBase::GetInlineStr;
    const std::string percent = TacoBase::GetStringColorized(ToPercent(value), DorvoColor::GREENPASTEL);
    switch (bonus) {
    case PrestigeGrant::Salsa: return icon(InlineGraphID::SALSABONUS) + "+" + percent;
    case PrestigeGrant::Happiness:
        return icon(InlineGraphID::HAPPY_2) + TacoBase::GetStringColorized(ToStoredText(value), DorvoColor::PINK);
    case PrestigeGrant::ChefLevels: return icon(InlineGraphID::LEVEL) + ToStoredText(value);
    case PrestigeGrant::Luck: return icon(InlineGraphID::LUCKY) + percent;
    case PrestigeGrant::MAX: break;
    }
    return {};
}

} // namespace

void UIPrestigeManager::FakeStart()
{
    for (int id = 0; id < RESTSIZE; ++id)
        ShowBadge(id);
    for (int level = 1; level <= MAXPRESTIGELEVEL; ++level)
        m_PrestigeLevelDescriptions[level - 1]->SetText(DescribeLevel(level));
    if (GameData::Instance->m_IsLegacy) {
        for (Image* icon : m_FirstRestaurantIcons)
            icon->sprite = RestaurantIcon(0);
    }
    DoProbs();
}

Sprite UIPrestigeManager::RestaurantIcon(int id)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    return id == 0 && GameData::Instance->m_IsLegacy ? sprites.m_LegacyRestaurantIcon : sprites.m_RestaurantIcons[id];
}

void UIPrestigeManager::ShowBadge(int id)
{
    const int level = CityBuilder::Instance->At(id).M_PrestigeLevel;
    m_PrestigedHolders[id]->SetEnabled(level > 0);
    m_UnprestigedHolders[id]->SetEnabled(level <= 0);
    m_PrestigeLevels[id]->SetText(GetInlineStr(InlineGraphID::PRESTIGE) + std::to_string(level));
}

// Level 1 reads entry 0 of the texts, the grants and the values, so the three lists must keep the
// same order.
std::string UIPrestigeManager::DescribeLevel(int level)
{
    return LanguageData::GetLanguage("PrestigeDes", level - 1) + "\n" + LanguageData::GetLanguage(STR_LABEL, "bonus:")
        + BonusLine(GameData::Instance->m_PrestigeLevelGrants[level - 1],
                    GameData::Instance->m_PrestigeLevelsData[level - 1]);
}

int UIPrestigeManager::M_PrestigeCost() const
{
    return TutorialManager::Instance->ForcePrestigeFree() ? 0 : m_PrestigeCost;
}

// Reads the button's state to choose between blank, free and priced, so DoProbs has to enable or
// disable the button first.
void UIPrestigeManager::RefreshValues()
{
    const int cost = M_PrestigeCost();
    if (!m_BtnPrestigeBarrel->IsEnabled())
        m_BarrelCosts->SetText("");
    else if (cost <= 0)
        m_BarrelCosts->SetText(LanguageData::GetLanguage("Button", "free"));
    else
        m_BarrelCosts->SetText(GetInlineStr(InlineGraphID::CHILICOIN) + To4DFormat(cost));
}

// Gives the same weight, 1, to each candidate that can still gain a level. Until the first reset
// only the first m_RestaurantCount ids are candidates: with 4 restaurants, ids 4 and up stay at 0.
// After a reset all RESTSIZE ids are.
bool UIPrestigeManager::CalculateProbs()
{
    const CityBuilder& city = *CityBuilder::Instance;
    const int candidates = GameData::Instance->m_GameResets > 0 ? RESTSIZE : city.m_RestaurantCount;
    M_PrestigeProbs.assign(RESTSIZE, 0);
    for (int id = 0; id < candidates; ++id)
        M_PrestigeProbs[id] = city.At(id).M_PrestigeLevel < MAXPRESTIGELEVEL ? 1 : 0;
    // A city without restaurants counts as on sale though all its weights are 0, so true does not
    // promise a restaurant to draw.
    return candidates == 0 || std::ranges::count(M_PrestigeProbs, 1) > 0;
}

void UIPrestigeManager::DoProbs()
{
    const bool onSale = CalculateProbs();
    m_BtnPrestigeBarrel->SetEnabled(onSale);
    const SpriteResources& sprites = *SpriteResources::Instance;
    m_BtnPrestigeBarrelImage->sprite = onSale ? m_OnSaleLook : sprites.m_MaxUpgradeButton;
    m_BarrelPurchase->SetText(onSale ? LanguageData::GetLanguage("Button", "purchase") : "");
    m_SoldOut->SetEnabled(!onSale);
    RefreshValues();
}

bool UIPrestigeManager::UpdateRestaurant(int _id)
{
    Restaurant& restaurant = CityBuilder::Instance->At(_id);
    restaurant.ADD_PRESTIGE();
    TutorialManager::Instance->m_TUTOPrestige->IncidentCheck(Incident::PrestigePurchased, -1);
    // Has to follow ADD_PRESTIGE, so that a restaurant now at MAXPRESTIGELEVEL drops to weight 0
    // and the sale ends if it was the last one.
    DoProbs();
    return restaurant.M_PrestigeLevel == 1;
}

} // namespace zanto
