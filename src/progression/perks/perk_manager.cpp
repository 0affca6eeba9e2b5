/*
 * Applies perks by index, builds their texts and reports their achievements. An effect reaches the
 * totals through PerkBase::AssignToController, which calls back into the Add methods; the ones
 * defined here also make another manager refresh. The texts read m_Perks and not the totals, so a
 * description tells what one perk gives and not the sum of its kind.
 */
#include "progression/perks/perk_manager.h"

#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/planets/planet_controller.h"

namespace zanto {

void PerkManager::BuyAPerk(int idx)
{
    // Nothing records this call, so repeating it would apply the perk again. idx must be a valid
    // position in m_Perks, as operator[] doesn't check it.
    m_Perks[idx].AssignToController(*this);
}

bool PerkManager::IsThisPerkUnlocked(int idx) const
{
    // Works because a perk and its planet share one index; bought planets are the source of truth
    // and no copy is kept here.
    return PlanetController::Instance->IsBought(idx);
}

void PerkManager::ValidatePerksAchievements()
{
    if (m_SpaceExplorer > 0)
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::PERK_ACHIEVEMENT, m_SpaceExplorer);
    if (PlanetController::Instance->CheckAchievementCompletion())
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_PERKS_BUY, 0);
}

std::string PerkManager::GetPerkTitle(int id) const
{
    const PerkBase& perk = m_Perks[id];
    const std::string title = LanguageData::GetLanguage("Perks", Index(perk.m_TypeOfPerk));
    return perk.m_PerkCount > 0 ? fmt::format("{} {}", title, perk.m_PerkCount) : title;
}

std::string PerkManager::GetPerkDescription(int id) const
{
    // The line break stays even when GetDescription returns an empty text for the kind.
    return LanguageData::GetLanguage("PerkDes", Index(m_Perks[id].m_TypeOfPerk)) + "\n" + GetDescription(id);
}

std::string PerkManager::GetDescription(int id) const
{
    using enum PerkKind;
    using Icon = InlineGraphID;
    const float amount = m_Perks[id].m_Amount;
    const auto line = [](Icon icon, const std::string& value) {
        return GetEffectSTR() + "+" + GetInlineStr(icon) + value;
    };
    const auto count = [&](DorvoColor color) { return GetStringColorized(ToFixed(amount), color); };
    const auto green = [](const std::string& text) { return GetStringColorized(text, DorvoColor::GREENPASTEL); };

    switch (m_Perks[id].m_TypeOfPerk) {
    case PerkFiestaPlus: return line(Icon::TACO, ToPercent(amount));
    case PerkCosmicGenerator: return line(Icon::SEED, ToPercent(amount));
    case PerkGourmetPlus:
    case PerkHappyChefs: return line(Icon::HAPPY_2, count(DorvoColor::PINK));
    case PerkTacoStorm: return line(Icon::TACODROP, count(DorvoColor::CREAM));
    case PerkChiliQuest: return line(Icon::CHILICOIN, count(DorvoColor::YELLOW));
    case PerkChefManager: return line(Icon::LEVEL, ToFixed(amount));
    case PerkEmpireBonus: return line(Icon::SALSABONUS, green(ToPercent(amount)));
    case PerkAfterHoursBonus: return line(Icon::EARNINGS, GetStringColorized(ToPercent(amount), DorvoColor::CREAM));
    case PerkCheaperRestaurants:
    // Price cuts don't use the line helper, because its fixed plus sign would be wrong here; the
    // minus goes inside the green text.
    case PerkCheaperRecipes: return GetEffectSTR() + GetInlineStr(Icon::TACO) + green("-" + ToPercent(amount));
    case PerkLuckytopia: return line(Icon::LUCKY, green(ToPercent(amount)));
    case PerkSunCityBonus:
        return fmt::format("{} {} {}", line(Icon::SUNBONUS, green(ToPercent(amount))), GetPerSTR(),
                           GetInlineStr(Icon::RESTAURANT));
    case PerkAchieverBonus:
        // The amount is per unit of achievement progress, so this text changes as progress grows:
        // 0.02 with a progress of 10 passes 0.2 to ToPercent.
        return line(Icon::SUNBONUS, green(ToPercent(AchievementManager::Instance->GetLevelsProgress() * amount)));
    case PerkSolarPowered:
        return fmt::format("{} +{}{}", line(Icon::SUNBONUS, green(ToPercent(amount))), GetInlineStr(Icon::SALSABONUS),
                           green(ToPercent(amount)));
    // Kinds without a case, such as PerkPinataHaste or PerkFreeRecipe, have no effect line. A new
    // kind lands here too until it gets its own case.
    default: return {};
    }
}

std::string PerkManager::GetEffectSTR()
{
    return LanguageData::GetLanguage(STR_LABEL, STR_EFFECT);
}

std::string PerkManager::GetPerSTR()
{
    return LanguageData::GetLanguage(STR_LABEL, STR_PER);
}

void PerkManager::AddChiliDrop()
{
    m_ChiliDrop = true;
    // Comes after the flag is raised, so that a reader of GetChiliDrop during the refill sees the
    // new state.
    TacoDropManager::Instance->FillProbs();
}

void PerkManager::AddToChefHappiness(int amount)
{
    m_ChefHappiness += amount;
    // The sum is raised first, so the refresh can already read the new happiness.
    CityBuilder::Instance->RefreshRestaurantsHappiness();
}

void PerkManager::AddToRestaurantOnStart()
{
    ++m_RestaurantsOnStart;
    CityBuilder::Instance->UpdatePurchasableVisuals();
}

} // namespace zanto
