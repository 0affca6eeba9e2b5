/*
 * Keeps what the player holds, and what was ever found or bought, in byte arrays, and writes the
 * matching text record when an item is added, used or taken. Ingredient amounts change through
 * SetIngredientAmount, which clamps and saves, while costs, durations and bonuses come from
 * InventoryData. The random draws give each id a weight and leave the pick to Choose, without
 * touching the stock.
 */
#include "progression/inventory/inventory.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/inventory_data.h"
#include "progression/perks/perk_manager.h"
#include "services/cloud/game_save_manager.h"
#include "tutorials/tutorial_manager.h"

#include <algorithm>
#include <numeric>

namespace zanto {
namespace {

using Values = std::span<std::uint8_t>;
using ConstValues = std::span<const std::uint8_t>;

// With fewer, the smaller half is nothing.
constexpr int WorthStealing = 2;

int ValueAt(ConstValues values, int id)
{
    return InRange(values, id) ? values[id] : 0;
}

bool AllSet(ConstValues flags)
{
    return std::ranges::count(flags, 0) == 0;
}

// "3:0:12". A field that is no byte counts as 0, and a short record leaves the rest as it is.
void ReadFields(std::string_view text, Values values, int most)
{
    const std::vector<std::string> fields = Split(text, ':');
    for (std::size_t i = 0; i < std::min(fields.size(), values.size()); ++i) {
        const int value = ParseInt(fields[i]);
        // With a cap of 99, "3:120:300" is read as 3, 99 and 0: 120 fits a byte and is capped, 300
        // does not and counts as nothing.
        values[i] = static_cast<std::uint8_t>(value < 0 || value > 255 ? 0 : std::min(value, most));
    }
}

// "0010".
void ReadDigits(std::string_view text, Values flags)
{
    for (std::size_t i = 0; i < std::min(text.size(), flags.size()); ++i)
        flags[i] = text[i] == '1';
}

std::string Write(ConstValues values, std::string_view separator)
{
    // Widened to int so that the bytes are joined as numbers and not as characters.
    return Join(std::vector<int>(values.begin(), values.end()), separator);
}

bool IsInStock(IngredientGroup group, bool special)
{
    // Normal and special draws never share a group. A pantry level of 1 adds the perk group to
    // normal draws, and level 2 adds the other one to special draws as well.
    const int pantry = PerkManager::Instance->m_BigPantry;
    if (special)
        return group == IngredientGroup::SuprPinataIni || (group == IngredientGroup::SuprPinataPerk && pantry >= 2);
    return group == IngredientGroup::NormPinataIni || (group == IngredientGroup::NormPinataPerk && pantry >= 1);
}

} // namespace

void Inventory::CalculateCurrentIngredientsInInventory()
{
    // The held items must be read first, because LoadUnlockedItems marks whatever is held as
    // found.
    FillInventoryData();
    LoadUnlockedItems();
}

void Inventory::FillInventoryData()
{
    ReadFields(SaveDataManager::Instance->GetIngredientInvData(), m_InventoryIngredients, m_MaxIngredientCap);
    ReadDigits(SaveDataManager::Instance->GetRelicInvData(), m_InventoryRelics);
}

void Inventory::LoadUnlockedItems()
{
    // The cap of 1 turns any stored value from 1 to 255 into a plain flag, which
    // IsIngredientUnlocked compares with exactly 1.
    ReadFields(SaveDataManager::Instance->GetIngredientUnlockData(), m_IngredientsUnlocked, 1);
    ReadDigits(SaveDataManager::Instance->GetRelicUnlockData(), m_RelicsAcquired);
    // Whatever is held has been found or bought, even if that record was damaged.
    for (int id = 0; id < IngredientCount; ++id)
        m_IngredientsUnlocked[id] |= m_InventoryIngredients[id] > 0;
    for (int id = 0; id < RelicCount; ++id)
        m_RelicsAcquired[id] |= m_InventoryRelics[id];
}

void Inventory::SaveInventoryInfo()
{
    SaveIngredientInInventory();
    SaveIngredientUnlockInfo();
    SaveRelicInInventory();
    SaveRelicUnlockInfo();
}

void Inventory::SaveIngredientInInventory()
{
    SaveDataManager::Instance->SaveIngredientInvData(Write(m_InventoryIngredients, ":"));
}

void Inventory::SaveIngredientUnlockInfo()
{
    SaveDataManager::Instance->SaveIngredientUnlockData(Write(m_IngredientsUnlocked, ":"));
}

void Inventory::SaveRelicInInventory()
{
    SaveDataManager::Instance->SaveRelicInvData(Write(m_InventoryRelics, ""));
}

void Inventory::SaveRelicUnlockInfo()
{
    SaveDataManager::Instance->SaveRelicUnlockData(Write(m_RelicsAcquired, ""));
}

// Callers must have checked the id, as it indexes the array directly. The clamp comes before the
// narrowing to a byte, so 97 plus 5 is stored as 99, and the cap itself has to stay within 255.
void Inventory::SetIngredientAmount(int ingrID, int amount)
{
    m_InventoryIngredients[ingrID] = static_cast<std::uint8_t>(std::clamp(amount, 0, m_MaxIngredientCap));
    SaveIngredientInInventory();
}

void Inventory::AddIngredientToInventory(int type, int amount)
{
    if (!InRange(m_InventoryIngredients, type))
        return;
    // The saturating sum keeps a huge amount from wrapping round to a negative one, which the
    // clamp would turn into an empty stock.
    SetIngredientAmount(type, SaturatingAdd(GetIngredientAmount(type), amount));
    if (!IsIngredientUnlocked(type))
        Discover(type);
}

void Inventory::Discover(int ingrID)
{
    // The flag is set before the check, so that the last missing ingredient completes the
    // collection at once.
    m_IngredientsUnlocked[ingrID] = 1;
    if (AreAllIngredientsUnlocked()
        && AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_INGREDIENTS_DISCOVER, 0))
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::GOTTA_FIND_EM_ALL);
    SaveIngredientUnlockInfo();
}

bool Inventory::TryPurchaseAnIngredient(int ingrID)
{
    // Spending comes last in the chain, so an unknown or full ingredient is refused before any
    // coin is taken.
    if (!InRange(m_InventoryIngredients, ingrID) || IsIngredientFull(ingrID)
        || !GameData::Instance->SpendPremiumCoin(GetIngredientCost(ingrID)))
        return false;
    AddIngredientToInventory(ingrID, 1);
    return true;
}

bool Inventory::TryConsumeIngredients(int ingrID, int amount)
{
    // An unknown id counts as 0 held and fails here for any positive amount, so only valid ids
    // reach SetIngredientAmount.
    if (amount <= 0 || GetIngredientAmount(ingrID) < amount)
        return false;
    SetIngredientAmount(ingrID, GetIngredientAmount(ingrID) - amount);
    GameData& game = *GameData::Instance;
    game.m_IngrUsedThisReset = SaturatingAdd(game.m_IngrUsedThisReset, amount);
    // The achievement is measured by the sum of both counters, of which only the one for this
    // reset grows here.
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::ACTIVATE_INGREDIENT,
                                                       SaturatingAdd(game.m_IngrUsedThisReset, game.m_IngrUsedAllTime));
    return true;
}

bool Inventory::StealIngredientFromInventory(int ingrID)
{
    const int held = GetIngredientAmount(ingrID);
    if (held == 0)
        return false;
    // Integer division rounds the loss down: 5 held lose 2 and leave 3.
    SetIngredientAmount(ingrID, held - held / 2);
    return true;
}

int Inventory::GetIngredientAmount(int ingrID) const
{
    return ValueAt(m_InventoryIngredients, ingrID);
}

bool Inventory::IsIngredientFull(int ingrID) const
{
    return GetIngredientAmount(ingrID) >= m_MaxIngredientCap;
}

bool Inventory::IsIngredientUnlocked(int ingrID) const
{
    return ValueAt(m_IngredientsUnlocked, ingrID) == 1;
}

bool Inventory::AreAllIngredientsUnlocked() const
{
    return AllSet(m_IngredientsUnlocked);
}

int Inventory::GetIngredientsAmountOnInventory() const
{
    return std::accumulate(m_InventoryIngredients.begin(), m_InventoryIngredients.end(), 0);
}

bool Inventory::ThereAreIngredientsOnInventory() const
{
    return std::ranges::max(m_InventoryIngredients) >= WorthStealing;
}

int Inventory::GetRandomIngredientID() const
{
    std::array<int, IngredientCount> weights{};
    // The weights are 1 or 0, so 2 held are as likely to be picked as 99.
    // ThereAreIngredientsOnInventory tells beforehand whether any weight will be above 0.
    std::ranges::transform(m_InventoryIngredients, weights.begin(), [](int held) { return held >= WorthStealing; });
    return Choose(weights);
}

int Inventory::GetIngredientFromStock(float& amount, bool useSpecialValues) const
{
    std::array<int, IngredientCount> weights{};
    // The ids index the weights directly and must stay below IngredientCount. All ingredients in
    // stock weigh the same.
    for (const InventoryData::Ingredient& ingredient : InventoryData::Instance->m_Ingredients)
        weights[ingredient.m_ID] = IsInStock(ingredient.m_Group, useSpecialValues) ? m_IngredientPoints : 0;
    const int drawn = Choose(weights);

    const bool hasCity = CityBuilder::Instance->m_RestaurantCount > 0;
    // Without a restaurant, or when the tutorial demands it, the draw gives way to id 0. The
    // amount is 1 only without a restaurant; in the tutorial's case it still follows the
    // restaurant count.
    const int id = hasCity && !TutorialManager::Instance->ForceIngredientToBeCilantro() ? drawn : 0;
    amount = hasCity ? static_cast<float>(GetIngredientLimits(id)) : 1;
    return id;
}

int Inventory::GetIngredientLimits(int idx) const
{
    // Owning 0 or 1 restaurants reads entry 0, owning 3 reads entry 2, and anything past RESTSIZE
    // reads the entry for RESTSIZE. Each payout list therefore needs RESTSIZE entries, and idx
    // must be valid.
    return m_IngredientPayouts[idx].m_Payouts[std::clamp(CityBuilder::Instance->m_RestaurantCount, 1, RESTSIZE) - 1];
}

int Inventory::GetIngredientCost(int ingrID) const
{
    return InventoryData::Instance->GetIngredientCost(ingrID);
}

int Inventory::GetIngredientDuration(int ingrID) const
{
    return InventoryData::Instance->GetIngredientDuration(ingrID);
}

float Inventory::GetProductionBonusPerIngredient(int ingrID, int amount, int level) const
{
    const IngredientType type = InventoryData::Instance->GetIngredientType(ingrID);
    // ExtraSalsa grows with the level, BonusSalsa with the amount, and other types give 0. At a
    // bonus of 0.5, level 4 and amount 3, the first yields 2 and the second 1.5.
    const int factor = type == IngredientType::ExtraSalsa ? level : (type == IngredientType::BonusSalsa ? amount : 0);
    return InventoryData::Instance->GetIngredientBonus(ingrID) * static_cast<float>(factor);
}

bool Inventory::TryPurchaseARelic(int relicID, bool free)
{
    if (!InRange(m_RelicsAcquired, relicID) || IsRelicAcquired(relicID))
        return false;
    // Medals are spent only once the relic is known to exist and to be missing, and a free one
    // skips the payment.
    if (!free && !GameData::Instance->SpendMedals(GetRelicCost(relicID)))
        return false;
    AddRelicToInventory(relicID);
    // AddRelicToInventory records only that the relic is at hand. Ownership is set here, before
    // the check for a whole collection, so that the last relic counts.
    m_RelicsAcquired[relicID] = 1;
    if (AreAllRelicsAcquired())
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_RELICS_BUY, 0);
    SaveRelicUnlockInfo();
    return true;
}

void Inventory::AddRelicToInventory(int relicID)
{
    if (!InRange(m_InventoryRelics, relicID))
        return;
    m_InventoryRelics[relicID] = 1;
    SaveRelicInInventory();
}

bool Inventory::TryTakeRelicFromInventory(int relicID)
{
    if (!IsRelicAvailable(relicID))
        return false;
    // Only the held flag is cleared. The relic stays acquired, so it cannot be bought a second
    // time while it is in use.
    m_InventoryRelics[relicID] = 0;
    SaveRelicInInventory();
    return true;
}

bool Inventory::IsRelicAvailable(int relicID) const
{
    return ValueAt(m_InventoryRelics, relicID) == 1;
}

bool Inventory::IsRelicAcquired(int relicID) const
{
    return ValueAt(m_RelicsAcquired, relicID) == 1;
}

bool Inventory::AreAllRelicsAcquired() const
{
    // With the promotion off and its relic missing, 15 of the 16 are enough. If that relic is
    // owned it is counted, and the goal stays at 16, so another missing one still shows.
    const bool lastIsOutOfReach = !m_PromotionCanRun && !IsRelicAcquired(Index(RelicType::VHRelic));
    return GetRelicsUnlocked() == RelicCount - (lastIsOutOfReach ? 1 : 0);
}

int Inventory::GetRelicsUnlocked() const
{
    return static_cast<int>(std::ranges::count(m_RelicsAcquired, 1));
}

int Inventory::GetRelicCost(int relicID) const
{
    return InventoryData::Instance->GetRelicCost(relicID);
}

bool Inventory::IsAnItemUntilDawn(int itemID, SlotType type) const
{
    const IngredientType kind = InventoryData::Instance->GetIngredientType(itemID);
    // The slot type must be tested too, because ingredients and relics both number from 0 and a
    // relic's id can match a time ingredient's.
    return type == SlotType::Ingredient && (kind == IngredientType::ExtraTime || kind == IngredientType::BonusTime);
}

bool Inventory::IsAnItemWithDuration(int itemID, SlotType type) const
{
    // A relic is neither until dawn nor with a duration, so the two checks are opposites for
    // ingredients only.
    return type == SlotType::Ingredient && !IsAnItemUntilDawn(itemID, type);
}

bool Inventory::IsAnItemBonusMod(int itemID, SlotType type) const
{
    const IngredientType kind = InventoryData::Instance->GetIngredientType(itemID);
    const bool isSalsa = kind == IngredientType::ExtraSalsa || kind == IngredientType::BonusSalsa;
    // Every relic counts, but among ingredients only the two salsa types do.
    return type == SlotType::Relic || (type == SlotType::Ingredient && isSalsa);
}

} // namespace zanto
