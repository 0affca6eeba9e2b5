/*
 * Makes one deal at a time, such as a purchase or the claim of a prize, and checks that a crash in
 * any frame leaves it either wholly done or not done at all. The table of deals gives the save,
 * the buttons to tap and two readings, one that must fall and one that must rise. StatesDuring
 * plays the deal and collects the stored tables as they change from frame to frame. The test then
 * boots from each of them in turn and compares both readings with those taken before the deal.
 */
#include "core/state/game_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/event_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/quest_manager.h"
#include "whole_test.h"

namespace zanto {
namespace {

// Something given for something else: a purchase, or a claim for its prize.
struct Deal {
    // Also the name of the test instance, so it may hold only letters, digits and underscores.
    const char* name;
    const char* save; // lines that change the save
    // Buttons, in the order in which they are tapped. One with a star is tapped for as long as it is there.
    const char* buttons;
    // What is given and what is received, read from the running game. They are plain function
    // pointers, so the lambdas in the table cannot capture anything.
    double (*purse)();
    double (*goods)();
};

// GoogleTest finds this by its name and argument, and then prints the deal's name in its messages
// instead of the bytes of the struct.
void PrintTo(const Deal& deal, std::ostream* out)
{
    *out << deal.name;
}

// Looked up at each call, as the readings are taken again after every Boot and must come from the
// city of that start.
Restaurant& First()
{
    return CityBuilder::Instance->At(0);
}

// The field is a template argument and not a parameter, so that each use is a function without
// arguments and fits the pointers in Deal.
template <auto Field>
double Has()
{
    return GameData::Instance->*Field;
}

constexpr auto Tacos = Has<&GameData::m_TacosAmount>;
constexpr auto Coins = Has<&GameData::m_PremiumCoinAmout>;
constexpr auto Medals = Has<&GameData::m_MedalsAmount>;
constexpr auto Seeds = Has<&GameData::m_CosmicSeedAmount>;

// Counts the character 1 in the stored string, so "1" gives 1 and one more unlocked entry gives 2.
// It reads the store, not the objects of the game.
double StoredOnes(const char* key)
{
    return static_cast<double>(std::ranges::count(platform::Prefs().GetString(key), '1'));
}

double Ingredients()
{
    return Inventory::Instance->GetIngredientAmount(0);
}

// Gives 1 or 0, and so serves both ways: skipping a quest makes it rise as the goods, and taking
// the prize makes it fall as the purse.
double FinishedQuests()
{
    return QuestManager::Instance->m_CurStatus == QuestStatus::Complete;
}

constexpr const char* OneRestaurant = "set V2_RestaurantCount I 1";
constexpr const char* TacoEvent = "set V2_EventManagerState I 3\nset V2_ActiveEvent I 1\nset V2_EventBonus F 100";

// Where a prize is claimed, the purse is the claim itself. The welcome pack reads 1 while its key
// is 0 and drops to 0 once the key is 1, just as a balance drops when something is bought.
constexpr Deal Deals[] = {
    {"carne", "", "carnes carne-2/buy", Tacos, []() -> double { return CarneManager::Instance->GetLevelCount(); }},
    {"restaurant", OneRestaurant, "navigation/city map/row/icon-1 restaurant/buy", Tacos,
     []() -> double { return CityBuilder::Instance->m_RestaurantCount; }},
    {"level", OneRestaurant, "navigation/city restaurant/edit level-up", Tacos,
     []() -> double { return First().m_RestaurantLevel; }},
    {"takings", "set V2_RestaurantCount I 1\nset V2_R0 S 1#-1#1E+09#1#2", "navigation/city restaurant/wake",
     [] { return First().m_TacoStorage; }, Tacos},
    {"slot", OneRestaurant, "navigation/city restaurant/edit kitchen-belt/salsa slot-0 slot-1", Coins,
     []() -> double { return First().m_BonusSlots[1].m_IsUnlocked; }},
    {"ingredient", "", "navigation/menu more/pantry item-0 details/buy", Coins, Ingredients},
    {"ingredient_used", "set V2_RestaurantCount I 1\nset V2_IngredientInvData S 1",
     "navigation/city restaurant/edit kitchen-belt/salsa slot-0 slot-0 item-0 details/use", Ingredients,
     []() -> double { return First().HasSlotAnIngr(0); }},
    {"relic", "", "navigation/menu more/relics item-1 details/buy", Medals,
     [] { return StoredOnes("V2_RelicInvUnlockData"); }},
    {"barrel", OneRestaurant, "navigation/city restaurant/edit kitchen-belt/prestige buy-barrel", Coins,
     []() -> double { return CityBuilder::Instance->GetPrestigeLevels(); }},
    {"planet", "include saves/tour.play\nset V2_Perks S 1",
     "navigation/menu more/ritual visit-planets planet-1 perk/buy", Seeds, [] { return StoredOnes("V2_Perks"); }},
    {"expedition", "include saves/tour.play\nset V2_Tacos S 1E+48\nset V2_GameResets I 0\nset V2_TUTOGameReset I 0",
     "navigation/city signpost start-expedition", Tacos,
     []() -> double { return std::atoi(platform::Prefs().GetString("ExpeditionInfo").c_str()) > 0; }},
    {"taco_boost", "", "navigation/store zanto-taco/take pinata-prize/ok", Coins, Tacos},
    {"new_dawn", "", "navigation/store new-dawn/take pinata-prize/ok", Coins,
     []() -> double { return First().m_IsAwake; }},
    {"carnaval", "", "navigation/store carnaval/take pinata-prize/ok", Coins,
     []() -> double { return First().M_CurHappiness(); }},
    {"welcome_pack", "set V2_WelcomePackItem I 0", "navigation/store store-belt/premium welcome-pack/take granted/ok",
     []() -> double { return 1 - platform::Prefs().GetInt("V2_WelcomePackItem"); }, Tacos},
    {"doubled_pinata", "set V2_PinataStock I 1", "*pinata pinata-prize/double", Coins, Tacos},
    {"event", TacoEvent, "event/accept",
     []() -> double { return EventManager::Instance->GetCurState() == EventManager::EventManagerState::SELECTED; },
     Tacos},
    {"skipped_quest", "", "navigation/hut quest/skip", Coins, FinishedQuests},
    {"quest", "set V2_QuestStatus I 4", "navigation/hut *quest/oven", FinishedQuests, Coins},
    {"super_pinata", "set V2_QuestStatus I 4\nset V2_QuestIteration I 2",
     "navigation/hut *quest/oven *super-pinata pinata-prize/ok", FinishedQuests, Coins},
    {"medals", "set V2_ACHV_34 S 3120", "navigation/menu more/medals achievement-34",
     []() -> double { return AchievementManager::Instance->m_Achievements[34]->m_StockedStars; }, Medals},
};

class CrashTest : public WholeTest, public testing::WithParamInterface<Deal> {
protected:
    // Every state that a frame has left in the store while the deal was made: all that a crash can leave behind.
    std::vector<platform::PrefTable> StatesDuring(const Deal& deal)
    {
        std::vector<platform::PrefTable> states;
        // The second callback records the store. Only a table equal to the one just before it is
        // left out, so the states stay in the order in which they arose.
        game.ObserveFrames([] {},
                           [&] {
                               if (states.empty() || states.back() != platform::Prefs().All())
                                   states.push_back(platform::Prefs().All());
                           });
        std::istringstream buttons(deal.buttons);
        for (std::string button; buttons >> button; game.Wait(1)) {
            const bool repeats = button.starts_with('*');
            // The bool serves as the number of characters to erase: one for a star, none
            // otherwise.
            button.erase(0, repeats);
            Play("await " + button);
            game.Tap(button);
            // The limit of 100 keeps a button that stays on the screen from holding the test for
            // ever.
            for (int taps = 0; repeats && taps < 100 && game.CanTap(button); ++taps)
                game.Tap(button);
        }
        game.Wait(2);
        // The recording callback refers to the local vector, so it has to be replaced before the
        // function returns.
        game.ObserveFrames([] {}, [] {});
        return states;
    }
};

TEST_P(CrashTest, InAnyFrameNothingIsPaidForAndNotReceived)
{
    const Deal& deal = GetParam();
    LoadSave("unlocked");
    Play("set V2_Tacos S 1E+09\nset V2_PremiumCoin I 500\nset V2_Medals I 5000\nset V2_CosmicSeedsAmount S 100000");
    // Comes before the deal's own lines, which may override it: the welcome pack sets the key back
    // to 0.
    game.Set("V2_WelcomePackItem", 1);
    Play(deal.save);
    Boot();
    // Fixes the prize, so that chance does not decide whether the tacos counted by the doubled
    // pinata go up. The manager exists only after Boot.
    PinataManager::Instance->DEBUG_FORCE_NORMAL_PINATA = true;
    PinataManager::Instance->DEBUG_NORMAL_FORCEDPRIZE = NPinataPrize::ZantoTaco;
    const double purse = deal.purse();
    const double goods = deal.goods();

    bool isPaid = false;
    int number = 0;
    // The whole deal is played before the first pass, as the range is evaluated once. Only then
    // does Store replace the table.
    for (const platform::PrefTable& state : StatesDuring(deal)) {
        Store(state);
        Boot();
        isPaid = deal.purse() < purse;
        // Equality covers both faults: paid without receiving, and received without paying. Before
        // the purchase of a carne both sides are false, and after it both are true.
        EXPECT_EQ(deal.goods() > goods, isPaid) << "state " << number;
        ++number;
    }
    // Holds the value from the last state, so a deal whose buttons led nowhere fails here instead
    // of passing with nothing changed.
    EXPECT_TRUE(isPaid) << "the deal was never made";
}

INSTANTIATE_TEST_SUITE_P(Whole, CrashTest, testing::ValuesIn(Deals), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zanto
