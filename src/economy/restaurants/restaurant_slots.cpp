// A restaurant's three bonus slots: filling them, what the items do, and their countdowns.
#include "economy/restaurants/restaurant.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/crowd/barrel_object.h"
#include "economy/crowd/crowd_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/inventory_data.h"
#include "progression/quests/quest_manager.h"
#include "services/cloud/game_save_manager.h"
#include "ui/avisos/avisos_controller.h"

#include <algorithm>

namespace zanto {
namespace {

// Stands in for a tick count on items that don't run down by themselves: relics and time
// ingredients.
constexpr int NoCountdown = -1;
// Bonuses are stored with two decimals, so one taken off may differ by a hair from the one that was added.
constexpr double RoundingSlack = 0.005;

// Three ingredients, by their names in the catalogue, that make a salsa when one restaurant holds them all.
struct SalsaRecipe {
    // The names are turned into IDs when the recipes are checked, and the order within a recipe
    // doesn't matter.
    std::array<std::string_view, 3> ingredients;
    AchievementType achievement;
    std::optional<GSAchvType> serviceAchievement;
};

constexpr SalsaRecipe SalsaRecipes[] = {
    {{"avocado", "tomato", "lime"}, AchievementType::AVOCADO_TOMATO_LIME, GSAchvType::GUACAMOLE},
    {{"cilantro", "onion", "lemon"}, AchievementType::CILANTRO_ONION_LEMON, std::nullopt},
    {{"tomatillo", "garlic", "jalapeño"}, AchievementType::TOMATILLO_GARLIC_JALAPENO, GSAchvType::THE_GREEN_ONE},
    {{"tomato", "onion", "serrano"}, AchievementType::TOMATO_ONION_SERRANO, std::nullopt},
};

// A relic doesn't count as running, whatever its status, because the type must be Ingredient.
bool IsRunning(const BonusSlot& slot)
{
    return slot.Holds(SlotType::Ingredient, SlotStatus::Active);
}

bool IsFree(const BonusSlot& slot)
{
    return slot.m_IsUnlocked && slot.m_UseStatus == SlotStatus::Inactive;
}

bool HasDuration(const BonusSlot& slot)
{
    return Inventory::Instance->IsAnItemWithDuration(slot.m_ContentID, slot.m_CurType);
}

// Just these slots have their bonus inside m_SalsaTPSBonus. A salsa on hold hasn't been added yet,
// so taking it off would lower the total wrongly.
bool IsRunningSalsa(const BonusSlot& slot)
{
    return IsRunning(slot) && Inventory::Instance->IsAnItemBonusMod(slot.m_ContentID, slot.m_CurType);
}

// A saved ID can lie outside the catalogue, and later lookups use it as an index.
bool HoldsUnknownItem(const BonusSlot& slot)
{
    const InventoryData& catalogue = *InventoryData::Instance;
    return (slot.m_CurType == SlotType::Ingredient && !InRange(catalogue.m_Ingredients, slot.m_ContentID))
        || (slot.m_CurType == SlotType::Relic && !InRange(catalogue.m_Relics, slot.m_ContentID));
}

} // namespace

// Filling and emptying

int Restaurant::GetSlotCost(int slot) const
{
    // Prestige makes the slots free one after another: with 5 prestige levels per free slot, slot
    // 0 costs nothing from level 5, slot 1 from 10 and slot 2 from 15. Below that the scene's
    // price holds.
    return M_PrestigeLevel >= (slot + 1) * GameData::Instance->m_PrestigePerFreeSlot ? 0 : m_SlotPrices[slot];
}

void Restaurant::UnlockSlot(int slotID)
{
    m_BonusSlots[slotID].m_IsUnlocked = true;
    SaveSlot(slotID);
}

void Restaurant::SaveSlot(int slotID)
{
    // The slots are not part of the restaurant's own record, so a change to a slot is lost on
    // reload unless this is called after it.
    SaveDataManager::Instance->SaveBonusSlot(slotID, m_ID, m_BonusSlots[slotID].ToString());
}

bool Restaurant::RefreshPedestal()
{
    if (m_Barrel)
        m_Barrel->UpdateBalloons(false);
    return m_Barrel != nullptr;
}

bool Restaurant::CanFill(int slotID) const
{
    // The range is checked first, so a bad slot number never reaches the array. A slot whose item
    // is still on hold counts as taken too.
    if (InRange(m_BonusSlots, slotID) && IsFree(m_BonusSlots[slotID]))
        return true;
    Log::Warn("BonusSlot: {} is locked or is already on use", slotID);
    return false;
}

void Restaurant::SetupIngredientInSlot(int slotID, int ingrID, int amount)
{
    if (!CanFill(slotID))
        return;
    BonusSlot& slot = m_BonusSlots[slotID];
    // On hold the ingredient has no effect yet; the next NewDawn applies and activates it unless a
    // caller does so sooner.
    slot.m_UseStatus = SlotStatus::Hold;
    slot.m_CurType = SlotType::Ingredient;
    slot.m_ContentID = ingrID;
    slot.m_Amount = amount;
    // The bonus is fixed with the restaurant level and relic modifiers of this moment. If those
    // change while the item is on hold, RecalcBonus has to refresh it.
    slot.m_Bonus = CalcIngredientBonus(ingrID, amount);
    // Until activation this field holds a length in ticks, not an end; SetBonusSlotActive turns it
    // into one.
    slot.globalTickEndTime = CalcIngredientDuration(ingrID, amount);
    if (!RefreshPedestal())
        Log::Info("Setup: Barrel is null{}", m_ID);
    SaveSlot(slotID);
    QuestManager::Instance->UpdateQuestStatus(QuestType::UseIngredient, amount);
}

void Restaurant::SetupRelicInSlot(int slotID, int relicID)
{
    if (!CanFill(slotID))
        return;
    BonusSlot& slot = m_BonusSlots[slotID];
    slot.m_UseStatus = SlotStatus::Hold;
    slot.m_CurType = SlotType::Relic;
    slot.m_ContentID = relicID;
    slot.m_Amount = 1;
    slot.m_Bonus = CalcRelicBonus(relicID);
    slot.globalTickEndTime = NoCountdown;
    // This changes the looks alone. The relic's modifier starts to work when ApplyItemToSlot is
    // called.
    WearRelic(relicID);
    SaveSlot(slotID);
}

void Restaurant::RemoveItemInSlot(int slotID)
{
    // Undoes the item's effect but leaves the slot filled. It reads the type, ID and bonus, so it
    // must run before the slot is cleared. A relic goes back to the inventory, while an ingredient
    // is used up.
    const BonusSlot& slot = m_BonusSlots[slotID];
    if (slot.m_CurType == SlotType::Relic) {
        SetRelicModifier(static_cast<RelicType>(slot.m_ContentID), 0);
        SetBotargaRelic(-1);
        SetVisualRestaurantRelic(-1);
        Inventory::Instance->AddRelicToInventory(slot.m_ContentID);
    } else if (IsRunningSalsa(slot)) {
        // The total drops but m_Production is not recalculated here; SlotsTick tells its caller
        // through its answer that an ingredient has ended.
        AddSalsaBonus(-slot.m_Bonus);
    }
}

void Restaurant::ClearSlot(int slotID)
{
    BonusSlot& slot = m_BonusSlots[slotID];
    // An empty slot is left as it is and isn't saved again.
    if (!IsSlotBusy(slotID)) {
        Log::Info("BonusSlot: {} can't be cleared because its already empty", slotID);
        return;
    }
    // Clearing undoes no effect: a running salsa cleared without RemoveItemInSlot would leave its
    // bonus in the total for good.
    slot.Clear();
    slot.m_Bonus = 0;
    slot.m_Amount = 0;
    if (!RefreshPedestal())
        Log::Info("Barrel is null, clearSlot {}", m_ID);
    SaveSlot(slotID);
}

// Strength and duration

void Restaurant::RecalcBonus(int slotID)
{
    BonusSlot& slot = m_BonusSlots[slotID];
    // The bonus of an active salsa must stay exactly what was added to m_SalsaTPSBonus, since the
    // same number is subtracted at its end. So a new value is allowed on hold alone.
    if (!slot.Holds(SlotType::Ingredient, SlotStatus::Hold)) {
        Log::Info("BonusSlot: {} is locked or isn't in hold status", slotID);
        return;
    }
    // The duration keeps the value it got at setup.
    slot.m_Bonus = CalcIngredientBonus(slot.m_ContentID, slot.m_Amount);
    SaveSlot(slotID);
}

double Restaurant::CalcIngredientBonus(int ingrID, int amount) const
{
    const float bonus = InventoryData::Instance->GetIngredientBonus(ingrID);
    const float units = static_cast<float>(amount);
    // Salsas ignore the amount here because more units make them last longer, not work harder.
    // BonusSalsa grows with the level: 0.1 at level 25 gives 2.5. BonusTime is a share of the base
    // open time: 0.1 with a relic value of 0.5, 200 base ticks and 3 units gives 0.1 * 1.5 * 200 *
    // 3 = 90 ticks.
    switch (InventoryData::Instance->GetIngredientType(ingrID)) {
    case IngredientType::ExtraSalsa: return bonus;
    case IngredientType::BonusSalsa: return bonus * m_RestaurantLevel;
    case IngredientType::ExtraTime: return bonus * (1 + m_RelicOTExtra) * units;
    case IngredientType::BonusTime: return bonus * (1 + m_RelicOTBonus) * static_cast<float>(m_BaseOpenTime) * units;
    case IngredientType::MoreHappy: return (bonus + m_HappinessBonus) * units;
    case IngredientType::MoreCoins: return bonus + m_CoinsBonus;
    case IngredientType::MoreTacos: return CityBuilder::Instance->m_CityBaseProduction * (bonus * (1 + m_TacosBonus));
    default: return 0;
    }
}

int Restaurant::CalcIngredientDuration(int ingrID, int amount) const
{
    const int duration = InventoryData::Instance->GetIngredientDuration(ingrID);
    // The product is taken in float, so a huge amount saturates below instead of overflowing.
    // Three units of 600 ticks with a relic value of 0.5 last 1800 * 1.5 = 2700 ticks.
    const float total = static_cast<float>(amount) * static_cast<float>(duration);
    switch (InventoryData::Instance->GetIngredientType(ingrID)) {
    case IngredientType::ExtraSalsa: return SaturateToInt(total * (1 + m_RelicProdExtra));
    case IngredientType::BonusSalsa: return SaturateToInt(total * (1 + m_RelicProdBonus));
    case IngredientType::MoreHappy: return SaturateToInt(total);
    case IngredientType::MoreCoins:
    // Coins and tacos are paid at once on application, so the amount doesn't stretch the time they
    // occupy the slot.
    case IngredientType::MoreTacos: return duration;
    // Time ingredients end up here: they last as long as the open period does.
    default: return NoCountdown;
    }
}

double Restaurant::CalcRelicBonus(int relicID) const
{
    return InventoryData::Instance->GetRelicBonus(relicID);
}

// What the items do

void Restaurant::ApplyItemToSlot(int slotID)
{
    const BonusSlot& slot = m_BonusSlots[slotID];
    if (slot.m_CurType == SlotType::Ingredient) {
        // This is where an ingredient takes effect, so a second call for the same slot would add
        // the salsa, time, coins or tacos again.
        ApplyIngredient(slot);
        ReportSalsaRecipes();
    } else if (slot.m_CurType == SlotType::Relic) {
        const auto relic = static_cast<RelicType>(slot.m_ContentID);
        // The modifier must be set first, since ApplyRelicAtOnce reads the members it fills. While
        // the restaurant sleeps the modifier is enough: GetMaxTicks picks up the open-time ones at
        // the next dawn.
        SetRelicModifier(relic, slot.m_Bonus);
        if (m_IsAwake)
            ApplyRelicAtOnce(relic);
    }
}

void Restaurant::ApplyIngredient(const BonusSlot& slot)
{
    const int whole = SaturateToInt(slot.m_Bonus);
    switch (InventoryData::Instance->GetIngredientType(slot.m_ContentID)) {
    case IngredientType::ExtraSalsa:
    case IngredientType::BonusSalsa:
        // The total has to change before CalcProduction runs, or this salsa would be missing from
        // the new figure.
        AddSalsaBonus(slot.m_Bonus);
        CalcProduction();
        break;
    case IngredientType::ExtraTime:
    case IngredientType::BonusTime:
        // An open restaurant gets the ticks in its running period. A sleeping one saves them up in
        // m_SalsaOTBonus, which NewDawn uses through GetMaxTicks.
        if (m_IsAwake)
            AddTickToRestaurant(whole);
        else
            AddSalsaDurationBonus(whole);
        break;
    case IngredientType::MoreHappy: AddHappiness(whole); break;
    case IngredientType::MoreCoins: GameData::Instance->AddPremiumCoins(whole, false, {}); break;
    case IngredientType::MoreTacos: GameData::Instance->AddTacos(slot.m_Bonus, true); break;
    default: break;
    }
}

void Restaurant::ReportSalsaRecipes()
{
    const InventoryData& catalogue = *InventoryData::Instance;
    // Runs after each ingredient that is applied, as any of them may complete a recipe. A recipe
    // without a service achievement stops at the game's own one.
    for (const auto& [names, achievement, serviceAchievement] : SalsaRecipes) {
        const auto id = [&catalogue](std::string_view name) { return catalogue.GetIngredientID(name); };
        if (!HasSpecificSalsa(id(names[0]), id(names[1]), id(names[2])))
            continue;
        // The service is asked just when the game's own unlock answers true.
        if (AchievementManager::Instance->TryUnlockAchievement(achievement, 0) && serviceAchievement)
            GameSaveManager::Instance->TryUnlockAchievement(*serviceAchievement);
    }
}

// A bonus of 0 undoes any relic.
void Restaurant::SetRelicModifier(RelicType relic, double bonus)
{
    const int whole = SaturateToInt(bonus);
    // Converting a double outside float's range is undefined behaviour, so the value is clamped
    // before the cast.
    const float share = static_cast<float>(std::clamp(bonus, -1e9, 1e9));
    const CityBuilder& city = *CityBuilder::Instance;
    // clang-format off
    switch (relic) {
    case RelicType::ExtraSalsa:    SetRelicProdExtra(share); break;
    case RelicType::BonusSalsa:    SetRelicProdBonus(share); break;
    case RelicType::ExtraTime:     SetRelicOTExtra(share); break;
    case RelicType::BonusTime:     SetRelicOTBonus(share); break;
    case RelicType::MoreHappy:     SetRelicHappinessBonus(share); break;
    case RelicType::MoreCoins:     SetRelicCoinsBonus(share); break;
    case RelicType::MoreTacos:     SetRelicTacosBonus(share); break;
    case RelicType::OpenMult:      SetRelicMultiplierOTBonus(whole); break;
    // A bonus of 0 also switches the fixed open time off, so GetMaxTicks returns to its usual sum.
    case RelicType::LessOpen:      SetRelicFixedOT(whole); break;
    case RelicType::OpenPrestige:  SetRelicPrestigeBonus(whole); break;
    case RelicType::OpenChefLevel: SetRelicChefBonus(whole); break;
    case RelicType::PermHappy:     SetRelicMinHappyBonus(whole); break;
    case RelicType::LuckyChance:   m_RelicGoodLuckChances = share; break;
    // This one works as a switch: 1 forbids the lucky chance, and any other value, such as the 0
    // of a removal, allows it.
    case RelicType::NoLuckyChance: SetRelicNoLuckyChance(whole); break;
    // Both relics of this kind share one set of members and differ in the city value that is
    // subtracted.
    case RelicType::DirectTPS:     SetRelicDirectTPS(share, city.m_LavaTPSSubstraction); break;
    case RelicType::VHRelic:       SetRelicDirectTPS(share, city.m_VornTPSSubstraction); break;
    case RelicType::MAX:           break;
    }
    // clang-format on
}

// Some relics also change the period that is running when they are placed.
void Restaurant::ApplyRelicAtOnce(RelicType relic)
{
    // Lifts the happiness to the relic's minimum at once: with a minimum of 5 and a current value
    // of 3 it adds 2. It stands before the flag test because it doesn't touch the open time.
    if (relic == RelicType::PermHappy && M_CurHappiness() < m_RelicMinHappyBonus)
        AddHappiness(m_RelicMinHappyBonus - M_CurHappiness());
    // Keeps a relic that is taken out and put back from adding its ticks again, until
    // ResetRelicOTFlags is called.
    if (m_OTAppliedFlag)
        return;
    switch (relic) {
    case RelicType::OpenMult:
        // Grants what the multiplier would have added to the base time at dawn: a multiplier of 2
        // on 300 base ticks adds 600. The cast keeps the product from overflowing an int.
        AddTickToRestaurant(SaturateToInt(static_cast<double>(m_RelicMultiplierOT) * m_BaseOpenTime));
        break;
    case RelicType::LessOpen:
        // This relic can shorten the running period but not stretch it: a fixed time of 100 cuts
        // 400 ticks left to 100 and leaves 60 alone.
        if (m_RelicFixedOT < m_RemainingTicks)
            SetTicksInRestaurant(m_RelicFixedOT);
        break;
    case RelicType::OpenPrestige:
    case RelicType::OpenChefLevel: AddTickToRestaurant(M_RelicBonusOT()); break;
    // Returns instead of breaking, so a relic without an open-time effect doesn't use up the flag.
    default: return;
    }
    SetRelicOTFlags();
}

void Restaurant::WearRelic(int relicID)
{
    const int look = InventoryData::Instance->GetVisualID(relicID);
    // A relic changes one look, either the chef's or the restaurant's, and the setter called for
    // it also redraws what shows it.
    if (InventoryData::Instance->GetVisualMod(relicID) == VisualModType::CHEF)
        SetBotargaRelic(look);
    else
        SetVisualRestaurantRelic(look);
}

void Restaurant::AddSalsaBonus(double bonus)
{
    m_SalsaTPSBonus += bonus;
    // Taking off 1.234 where 1.23 was added leaves -0.004, which is quietly raised to 0. A larger
    // shortfall is logged first and then raised to 0 as well.
    if (m_SalsaTPSBonus < -RoundingSlack)
        Log::Warn("ERROR, m_SalsaTPSBonus no debe ser menor a 0 y actualmente es: {}", m_SalsaTPSBonus);
    m_SalsaTPSBonus = std::max(m_SalsaTPSBonus, 0.0);
}

void Restaurant::AddSalsaDurationBonus(int ticks)
{
    // Saved up for the coming period and set back to 0 when that period ends.
    m_SalsaOTBonus = SaturatingAdd(m_SalsaOTBonus, ticks);
}

void Restaurant::SetBotargaRelic(int id)
{
    m_RelicBotargaID = id;
    CrowdManager::Instance->RegenerateCrowd();
}

void Restaurant::SetVisualRestaurantRelic(int id)
{
    m_RelicRestaurantID = id;
    m_Controller->UpdateVisuals();
}

void Restaurant::SetRelicFixedOT(int ticks)
{
    m_RelicFixedOT = ticks;
    // Zero ticks means no fixed time, not a period of no length.
    m_RelicUseFixedOT = ticks > 0;
}

void Restaurant::SetRelicPrestigeBonus(int ticks)
{
    // The product is stored, not the rate: 10 ticks at prestige 3 give 30. After a change of
    // prestige it stays at 30 until the relic is applied again.
    m_RelicBonusOTPerPrestige = SaturateToInt(static_cast<double>(ticks) * M_PrestigeLevel);
}

void Restaurant::SetRelicChefBonus(int ticks)
{
    // As with prestige, the result stays at the chef level of this moment until the relic is
    // applied again.
    m_RelicBonusOTPerChef = SaturateToInt(static_cast<double>(ticks) * m_ChefLevel);
}

void Restaurant::SetRelicDirectTPS(float share, float substraction)
{
    // A share of 0 turns the relic off, and UpdateTacoStorage goes back to the city's own paid
    // share. The subtraction is dropped with it.
    m_RelicDirectTPSPermission = share != 0;
    m_RelicDirectTPSPercentage = share;
    m_RelicTPSSubstraction = m_RelicDirectTPSPermission ? substraction : 0;
}

// Slot time

void Restaurant::SetBonusSlotActive(int slotID)
{
    BonusSlot& slot = m_BonusSlots[slotID];
    slot.m_UseStatus = SlotStatus::Active;
    // The field still holds the ticks left here, so they must be copied before the next step makes
    // it an absolute end: 600 ticks at global tick 1000 end at 1600. A second call without a sleep
    // between them would add the clock twice.
    m_RemainingTicksPerSlot[slotID] = slot.globalTickEndTime;
    slot.globalTickEndTime = SaturatingAdd(slot.globalTickEndTime, TimeManager::Instance->GetGlobalTick());
    SaveSlot(slotID);
}

void Restaurant::SetActiveAllIngredientsInBonusSlots()
{
    for (int i = 0; i < SlotCount; ++i) {
        if (!HasSlotAnIngr(i))
            continue;
        // An ingredient that is still active from the last period kept its bonus through the
        // night, so applying it again would count it twice. It just needs its end tick set anew,
        // which the call below does for both kinds.
        if (m_BonusSlots[i].m_UseStatus == SlotStatus::Hold)
            ApplyItemToSlot(i);
        SetBonusSlotActive(i);
    }
}

bool Restaurant::SlotsTick()
{
    // The countdowns rest while the restaurant sleeps.
    if (!m_IsAwake)
        return false;
    bool oneEnded = false;
    bool oneRuns = false;
    for (int i = 0; i < SlotCount; ++i) {
        const BonusSlot& slot = m_BonusSlots[i];
        if (!IsRunning(slot))
            continue;
        // A time ingredient lasts until the period ends. It doesn't count as running here, so it
        // can't hold back the notice below.
        if (!HasDuration(slot)) {
            m_RemainingTicksPerSlot[i] = NoCountdown;
            continue;
        }
        m_RemainingTicksPerSlot[i] = TimeManager::Instance->GetRemainingTicks(slot.globalTickEndTime);
        if (TimeManager::Instance->IsTickPassed(slot.globalTickEndTime)) {
            // The effect is undone first, because ClearSlot wipes the bonus that has to be
            // subtracted.
            RemoveItemInSlot(i);
            ClearSlot(i);
            if (!m_Barrel)
                Log::Info("Barrel is null, slotsTick");
            oneEnded = true;
        } else {
            oneRuns = true;
        }
    }
    // The notice waits for the last countdown: while another ingredient with a duration still
    // runs, none is sent.
    if (oneEnded && !oneRuns)
        AvisosController::Instance->TrySubscribeAviso(AvisoID::FinishedIngredient, m_ID);
    return oneEnded;
}

// Time ingredients are spent with the period; the others keep what they have left for the next one.
void Restaurant::VerifyIngredientStatusAtSleepingRestaurant()
{
    for (int i = 0; i < SlotCount; ++i) {
        BonusSlot& slot = m_BonusSlots[i];
        if (!IsRunning(slot))
            continue;
        // Stays 0 for a time ingredient, which is what gets it removed below.
        int left = 0;
        if (HasDuration(slot)) {
            left = TimeManager::Instance->GetRemainingTicks(slot.globalTickEndTime);
            Log::Info("REMAINING TIME: {}", left);
        }
        // The global tick goes on during sleep, so the end is swapped for the ticks left: an end
        // of 1600 at tick 1450 is stored as 150. SetBonusSlotActive adds the clock back at the
        // next dawn.
        m_RemainingTicksPerSlot[i] = slot.globalTickEndTime = left;
        if (left == 0) {
            RemoveItemInSlot(i);
            slot.Clear();
        }
        SaveSlot(i);
    }
    // The saved-up ticks belonged to the period that has just ended; left in place, they would
    // lengthen the next one too.
    m_SalsaOTBonus = 0;
    RefreshPedestal();
}

// Loading

void Restaurant::LoadSlotBonusSavedInfo()
{
    for (int i = 0; i < SlotCount; ++i) {
        BonusSlot& slot = m_BonusSlots[i];
        slot.SetData(SaveDataManager::Instance->GetBonusSlot(i, m_ID));
        // The slot is emptied in memory; the saved text stays as it was until the slot is next
        // saved.
        if (HoldsUnknownItem(slot))
            slot.Clear();
    }
}

void Restaurant::ApplyAllRelicsInBonusSlots()
{
    for (int i = 0; i < SlotCount; ++i) {
        if (HasSlotARelic(i)) {
            // A slot's record holds the item but not the modifiers it set, so they and the look
            // are rebuilt from the slot.
            ApplyItemToSlot(i);
            WearRelic(GetSlotItemID(i));
        }
    }
}

void Restaurant::RemoveAllIngredientsBonusesInBonusSlots()
{
    for (const BonusSlot& slot : m_BonusSlots) {
        // Takes off the same bonuses that ApplyAllIngredientsBonusesInBonusSlots puts on. Between
        // the two calls the slots must not change, or the total no longer matches them.
        if (IsRunningSalsa(slot))
            AddSalsaBonus(-slot.m_Bonus);
    }
}

void Restaurant::ApplyAllIngredientsBonusesInBonusSlots()
{
    for (int i = 0; i < SlotCount; ++i) {
        // Limited to running salsas because ApplyItemToSlot would pay out coins, tacos, happiness
        // or time a second time for the other kinds.
        if (IsRunningSalsa(m_BonusSlots[i]))
            ApplyItemToSlot(i);
    }
}

void Restaurant::SetSlotValues()
{
    // Loads the slots and then empties those that hold something, saving each one. No effect is
    // undone and no relic returns to the inventory, as RemoveItemInSlot isn't called.
    LoadSlotBonusSavedInfo();
    for (int i = 0; i < SlotCount; ++i)
        ClearSlot(i);
}

// Queries

bool Restaurant::IsThereARelicHere() const
{
    return std::ranges::count(m_BonusSlots, SlotType::Relic, &BonusSlot::m_CurType) > 0;
}

int Restaurant::GetIngredientID(int slot) const
{
    // An ingredient on hold answers -1 as well, the same as an empty slot or a relic.
    return IsRunning(m_BonusSlots[slot]) ? GetSlotItemID(slot) : -1;
}

int Restaurant::GetSlotItemSpriteID(int slot) const
{
    return InventoryData::Instance->GetSpriteID(m_BonusSlots[slot].m_CurType, GetSlotItemID(slot));
}

float Restaurant::GetIngredientPropotion(int slot) const
{
    // On hold the field below is a length and not an end tick, so it can't be measured against the
    // clock.
    if (!IsRunning(m_BonusSlots[slot]))
        return 0;
    const int left = TimeManager::Instance->GetRemainingTicks(m_BonusSlots[slot].globalTickEndTime);
    return GetProportionTo(left, InventoryData::Instance->GetIngredientDuration(GetSlotItemID(slot)));
}

int Restaurant::GetFreeSlotIndx() const
{
    // Picks the lowest free slot. The -1 for none is what IsAvailableSlot tests for.
    const auto found = std::ranges::find_if(m_BonusSlots, IsFree);
    return found == m_BonusSlots.end() ? -1 : static_cast<int>(found - m_BonusSlots.begin());
}

bool Restaurant::OneAvailableSlotActive() const
{
    return std::ranges::any_of(m_BonusSlots, IsRunning);
}

bool Restaurant::AllAvailableSlotsActive() const
{
    // Locked slots are passed over, so the answer is also true when all are locked. A slot with a
    // relic makes it false.
    return std::ranges::all_of(m_BonusSlots,
                               [](const BonusSlot& slot) { return !slot.m_IsUnlocked || IsRunning(slot); });
}

bool Restaurant::AllSlotsActive() const
{
    return std::ranges::all_of(m_BonusSlots, IsRunning);
}

bool Restaurant::OneSlotLocked() const
{
    return !std::ranges::all_of(m_BonusSlots, &BonusSlot::m_IsUnlocked);
}

bool Restaurant::HasSpecificSalsa(int id1, int id2, int id3) const
{
    // The status isn't checked, so ingredients on hold complete a recipe too, in whichever slots
    // they lie.
    const auto holds = [this](int id) {
        return std::ranges::any_of(m_BonusSlots, [id](const BonusSlot& slot) {
            return slot.m_CurType == SlotType::Ingredient && slot.m_ContentID == id;
        });
    };
    return holds(id1) && holds(id2) && holds(id3);
}

} // namespace zanto
