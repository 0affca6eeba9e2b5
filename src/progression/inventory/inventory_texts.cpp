/*
 * Builds the texts that the inventory screen shows for a selected ingredient or relic.
 * GetDescription joins a translated description with an effect line, which the two bonus functions
 * compose by switching on the item's type and passing the value through Figure with an icon and a
 * colour. Ingredient figures also depend on the amount chosen on the screen, so UIInventoryManager
 * must exist before they are built.
 */
#include "progression/inventory/inventory.h"

#include "core/base/stored_text.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/inventory/inventory_data.h"
#include "progression/inventory/ui_inventory_manager.h"

#include <algorithm>

namespace zanto {
namespace {

using Icon = InlineGraphID;
using enum DorvoColor;

// An icon and a coloured value, with a sign between them or none.
std::string Figure(Icon icon, std::string_view sign, const std::string& value, DorvoColor color)
{
    // The colour covers the value alone; the icon and the sign keep the label's own colour.
    return fmt::format("{}{}{}", TacoBase::GetInlineStr(icon), sign, TacoBase::GetStringColorized(value, color));
}

std::string AsTime(float ticks)
{
    return TacoBase::ToTimeFormat(SaturateToInt(ticks));
}

std::string Caption(const char* key)
{
    return LanguageData::GetLanguage("Label", key);
}

std::string BonusNotFound(int itemID)
{
    return fmt::format("E: Bonus not found for item: {}", itemID);
}

} // namespace

std::string Inventory::GetDescription(SlotType type, int itemID) const
{
    // Relic texts are keyed by the relic's id. NoLuckyChance returns early because
    // GetRelicBonusStr has no case for it and would append the error text.
    if (type == SlotType::Relic) {
        const std::string description = LanguageData::GetLanguage("RelicDes", itemID);
        return itemID == Index(RelicType::NoLuckyChance)
            ? description
            : description + "\n" + Caption(STR_EFFECT) + GetRelicBonusStr(itemID);
    }
    // Ingredient texts are keyed by type, so two ingredients of the same type share a description
    // and differ in the figures after it.
    if (type == SlotType::Ingredient) {
        const int kind = Index(InventoryData::Instance->GetIngredientType(itemID));
        return LanguageData::GetLanguage("IngredientDes", kind) + "\n" + Caption("use:")
            + GetIngredientBonusStr(itemID);
    }
    // Perks end up here; the screen takes their texts from PerkManager instead.
    return fmt::format("E: Description not found for item: {}", itemID);
}

// For the amount that is chosen on the inventory screen.
std::string Inventory::GetIngredientBonusStr(int itemID) const
{
    const InventoryData& data = *InventoryData::Instance;
    const float bonus = data.GetIngredientBonus(itemID);
    // With nothing assigned the text still describes one unit. For a bonus of 5, a duration of 100
    // ticks and 3 assigned, total is 15 and the duration shown is that of 300 ticks.
    const int units = data.ItsSingleUse(itemID) ? 1 : std::max(1, UIInventoryManager::Instance->m_ItemsAssigned);
    const float total = bonus * static_cast<float>(units);
    const std::string lasts =
        " " + Figure(Icon::COUNTDOWN, "", ToTimeFormat(GetIngredientDuration(itemID) * units), REDPASTEL);

    switch (data.GetIngredientType(itemID)) {
    case IngredientType::ExtraSalsa:
    // Salsa shows the bonus of one unit, since here a larger amount shows up in the duration
    // alone.
    case IngredientType::BonusSalsa: return Figure(Icon::SALSABONUS, "+", ToPercent(bonus), GREENPASTEL) + lasts;
    // ExtraTime holds ticks and BonusTime a fraction, hence the two formats. Neither shows a
    // duration.
    case IngredientType::ExtraTime: return Figure(Icon::OPENTIME, "+", AsTime(total), BLUESKY);
    case IngredientType::BonusTime: return Figure(Icon::OPENTIME, "+", ToPercent(total), BLUESKY);
    case IngredientType::MoreHappy: return Figure(Icon::HAPPY_3, "+", ToStoredText(total), PINK) + lasts;
    // MoreCoins and MoreTacos are single use, so units is 1 and the plain bonus equals the total.
    case IngredientType::MoreCoins: return Figure(Icon::CHILICOIN, "+", ToStoredText(bonus), YELLOW) + lasts;
    case IngredientType::MoreTacos: return Figure(Icon::TPSTACO, "x", ToStoredText(bonus), CREAM) + lasts;
    default: return BonusNotFound(itemID);
    }
}

std::string Inventory::GetRelicBonusStr(int itemID) const
{
    const float bonus = InventoryData::Instance->GetRelicBonus(itemID);
    const std::string share = ToPercent(bonus);
    const auto gain = [](Icon icon, const std::string& value, DorvoColor color) {
        return "+" + Figure(icon, "", value, color);
    };
    const auto timePer = [&](Icon icon) {
        return gain(Icon::OPENTIME, AsTime(bonus), BLUESKY) + Caption(STR_PER) + GetInlineStr(icon);
    };

    // The id is cast straight to RelicType, so the order of the relics in the catalogue must match
    // the enum.
    switch (static_cast<RelicType>(itemID)) {
    case RelicType::ExtraSalsa:
    case RelicType::BonusSalsa: return gain(Icon::COUNTDOWN, share, REDPASTEL);
    case RelicType::ExtraTime:
    case RelicType::BonusTime:
    case RelicType::OpenMult: return gain(Icon::OPENTIME, share, BLUESKY);
    case RelicType::MoreHappy: return gain(Icon::HAPPY_3, ToStoredText(bonus), PINK);
    case RelicType::MoreCoins: return gain(Icon::CHILICOIN, ToStoredText(bonus), YELLOW);
    case RelicType::MoreTacos: return gain(Icon::TACO, share, CREAM);
    // A plain time without a plus, unlike the gains around it.
    case RelicType::LessOpen: return Figure(Icon::OPENTIME, "", AsTime(bonus), BLUESKY);
    case RelicType::OpenPrestige: return timePer(Icon::PRESTIGE);
    case RelicType::OpenChefLevel: return timePer(Icon::CHEFS);
    case RelicType::PermHappy: return gain(Icon::HAPPY_2, ToStoredText(bonus), PINK);
    case RelicType::LuckyChance: return gain(Icon::LUCKY, share, GREENPASTEL);
    case RelicType::DirectTPS:
    case RelicType::VHRelic:
        // One bonus feeds both figures: the share taken from the first is the share added to the
        // second.
        return "-" + Figure(Icon::TPSTACO, "", share, CREAM) + " " + gain(Icon::TACO, share, CREAM);
    default: return BonusNotFound(itemID);
    }
}

// Gives the figure for one unit and ignores the amount chosen on the screen.
std::string Inventory::GetPercentageBonusPerIngredient(int id) const
{
    return "+" + ToPercent(InventoryData::Instance->GetIngredientBonus(id));
}

} // namespace zanto
