// Achievements are earned by doing what their texts ask, with the goals as they are balanced. Those of the credits, the
// quick draw, the jars, the eclipse and the planets are tested with their features.
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/restaurants/restaurant.h"
#include "harness/lesson_follower.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "support/game_test.h"

namespace zanto {
namespace {

using enum AchievementType;

// SetUp() only loads the save, so a test can still change it before Boot(), as InThePantry does.
// Deeds are done through the managers or by taps, and the achievement's level is read afterwards.
class DeedsTest : public GameTest {
protected:
    void SetUp() override { LoadSave("tour"); }

    // Looks the achievement up on each call, so no reference has to outlast a change of manager.
    static AchievementBase& Achievement(AchievementType type)
    {
        return *AchievementManager::Instance->m_Achievements[Index(type)];
    }
    static Restaurant& At(int id) { return CityBuilder::Instance->At(id); }

    // Repeats the deed until it has earned the first level, which must not have been there before.
    void ExpectEarned(AchievementType type, const std::function<void()>& deed, int patience = 1)
    {
        // A level already held would let the test pass without the deed having done anything.
        EXPECT_EQ(Achievement(type).m_AchievementLevel, 0) << EnumName(type);
        // Stops at the first level gained. With a patience of 1 the deed runs exactly once; a
        // larger number allows for luck or for goals that need several rounds.
        while (Achievement(type).m_AchievementLevel == 0 && patience-- > 0)
            deed();
        EXPECT_GT(Achievement(type).m_AchievementLevel, 0) << EnumName(type);
    }

    // For achievements that come as a by-product of another deed or of the save. Unlike
    // ExpectEarned, it does not ask that they were missing before.
    static bool Earned(AchievementType type) { return Achievement(type).m_AchievementLevel > 0; }
};

TEST_F(DeedsTest, EveryRestaurantCanAffordItsLastLevel)
{
    Boot();
    for (int id = 0; id < TacoBase::RESTSIZE; ++id) {
        // The cost is measured against the most tacos one can hold, not against those in hand. A
        // level dearer than that ends the loop early and leaves the achievement incomplete.
        while (At(id).GetLevelUpCost() <= TacoBase::MAXTACOS && At(id).LevelUpRestaurant()) { }
        // The first achievement types follow the order of the restaurants, so a restaurant's id is
        // also the number of its achievement.
        EXPECT_TRUE(Achievement(static_cast<AchievementType>(id)).m_IsCompleted) << id;
    }
}

TEST_F(DeedsTest, InTheKitchens)
{
    Boot();
    // Turns a deed for one restaurant into one for them all. The inner lambda holds its own copy,
    // because the parameter is only a reference and is gone by the time ExpectEarned calls the
    // result.
    const auto everywhere = [](const std::function<void(Restaurant&)>& deed) {
        return [deed] {
            for (int id = 0; id < TacoBase::RESTSIZE; ++id)
                deed(At(id));
        };
    };
    ExpectEarned(ALL_CHEFS_MAX_LEVEL, everywhere([](Restaurant& each) { each.LevelUpChef(1, false); }), 10);
    ExpectEarned(ALL_PRESTIGE_GET, everywhere([](Restaurant& each) { each.ADD_PRESTIGE(); }));
    ExpectEarned(ACTIVATE_LUCKY_CHANCE, everywhere([](Restaurant& each) { each.DoLuckyChance(); }), 10);

    constexpr int slots = 3;
    // Numbers the slots straight through the city: 7 is slot 1 of restaurant 2, since 7 / 3 = 2
    // and 7 % 3 = 1. The very last one is left out, so that buying it on the screen is what earns
    // the achievement.
    for (int slot = 0; slot < TacoBase::RESTSIZE * slots - 1; ++slot)
        At(slot / slots).UnlockSlot(slot % slots);
    ExpectEarned(ALL_SALSA_SLOTS_GET, [&] {
        Go({"navigation/city", "restaurant/edit", "kitchen-belt/salsa", "slot-2"});
    });

    constexpr int jalapeno = 25;
    // Fills all the slots of the first restaurant with the same ingredient.
    ExpectEarned(HIGH_SALSA_BONUS, [] {
        for (int slot = 0; slot < slots; ++slot) {
            At(0).SetupIngredientInSlot(slot, jalapeno, 1);
            At(0).ApplyItemToSlot(slot);
        }
    });

    // Each salsa is made of the ingredients that its description names.
    int restaurant = 0;
    for (const AchievementType salsa :
         {AVOCADO_TOMATO_LIME, CILANTRO_ONION_LEMON, TOMATO_ONION_SERRANO, TOMATILLO_GARLIC_JALAPENO}) {
        // Takes restaurants 2, 4, 6 and 8 in turn, so each salsa starts in a kitchen that this
        // test has not filled yet.
        Restaurant& kitchen = At(restaurant += 2);
        ExpectEarned(salsa, [&] {
            for (int item = 0, slot = 0; item < Inventory::IngredientCount && slot < slots; ++item) {
                std::string name = LanguageData::GetLanguage("Ingredients", item);
                // Names begin with a capital in the list but stand in lower case within the
                // description. The space put before the name in the search makes it match only at
                // the start of a word.
                name.front() = char(std::tolower(name.front()));
                if (Achievement(salsa).GetAchvDesc().find(" " + name) == std::string::npos)
                    continue;
                kitchen.SetupIngredientInSlot(slot, item, 1);
                // The slot moves on only when an ingredient was found, so the slots fill without
                // gaps and the loop ends after three.
                kitchen.ApplyItemToSlot(slot++);
            }
        });
    }
}

TEST_F(DeedsTest, InThePantry)
{
    // Clears what the save knows of ingredients and relics, so that both collections have to be
    // completed here. The medals pay for the relics.
    game.Unset("V2_IngredientUnlockData");
    game.Unset("V2_IngredientInvData");
    game.Unset("V2_RelicInvUnlockData");
    game.Unset("V2_RelicInvData");
    game.Set("V2_Medals", 5000);
    Boot();
    Inventory& inventory = *Inventory::Instance;
    bool super = false;
    ExpectEarned(
        ALL_INGREDIENTS_DISCOVER,
        [&] {
            float amount = 0;
            // Alternates between the two kinds of piñata, beginning with the super one, because
            // they draw from different ingredients and neither could complete the list alone. The
            // drawn amount is ignored and one piece is added.
            inventory.AddIngredientToInventory(inventory.GetIngredientFromStock(amount, super = !super), 1);
        },
        1000);
    ExpectEarned(
        ACTIVATE_INGREDIENT, [&] { inventory.TryConsumeIngredients(inventory.GetRandomIngredientID(), 1); }, 50);

    // As shipped there is no promotion, so its relic cannot be asked for.
    int relic = 0;
    ExpectEarned(
        ALL_RELICS_BUY, [&] { inventory.TryPurchaseARelic(relic++, false); }, Index(RelicType::VHRelic));
    // The last allowed purchase was needed, so the achievement did not come before all the other
    // relics were bought.
    EXPECT_EQ(relic, Index(RelicType::VHRelic));
}

TEST_F(DeedsTest, OnTheTacoScreen)
{
    Boot();
    FiestaManager& fiesta = *FiestaManager::Instance;
    ExpectEarned(FIESTA_NO_TACOS, [&] {
        fiesta.StartFiesta(FiestaType::Fiesta4);
        // Nobody touches the screen for the whole fiesta, and two more seconds let it end.
        game.Wait(fiesta.m_FiestaDuration + 2);
    });

    ExpectEarned(DRAG_FIESTA_ZANTO, [&] {
        fiesta.StartFiesta(FiestaType::Fiesta1);
        // Drags 140 units from left to right through the middle of the screen, again and again
        // until the fiesta is over.
        for (const Vec2 plate = game.ScreenSize() / 2; fiesta.IsOnFiesta(); game.Wait(0.03))
            game.Swipe(plate - Vec2{70, 0}, plate + Vec2{70, 0}, 0.1);
    });
    EXPECT_TRUE(Earned(MAKE_DRAGS_WITH_TORTILLA));
    EXPECT_TRUE(Earned(MAKE_TOTAL_TACOS));

    PinataManager& pinatas = *PinataManager::Instance;
    // Forces the ordinary piñata and its chilicoin prize, so the outcome does not hang on luck.
    pinatas.DEBUG_FORCE_NORMAL_PINATA = true;
    pinatas.DEBUG_NORMAL_FORCEDPRIZE = NPinataPrize::Chilicoins;
    ExpectEarned(
        OPEN_PINATAS,
        [&] {
            pinatas.InstaSpawnPinata();
            // Hits the piñata until the prize can be confirmed, looking for up to 0.2 seconds
            // between hits. It may already be gone while the prize is on its way, so it is tapped
            // only when it can be.
            for (game.Wait(1); !game.WaitUntil([&] { return game.CanTap("pinata-prize/ok"); }, 0.2);) {
                if (game.CanTap("pinata"))
                    game.Tap("pinata");
            }
            // Takes the lone coin whenever it is offered, which gives the coin achievement checked
            // at the end its chance.
            Go({game.CanTap("lone-coin") ? "lone-coin" : "pinata-prize/ok"});
            // A suggestion may open afterwards and is closed before the next round.
            if (game.CanTap("suggestion/close"))
                Go({"suggestion/close"});
        },
        30);
    EXPECT_TRUE(Earned(DUPLICATE_CHILICOIN_WITH_CHILICOIN));
}

TEST_F(DeedsTest, InTheCityAndAtTheHut)
{
    Go({"navigation/city"});
    ExpectEarned(
        COLLECT_TACODROPS,
        [&] {
            // Starts the drops at the restaurant in view, where they can be tapped.
            TacoDropManager::Instance->ActivateEvent(CityBuilder::CentredIndex(), true);
            for (game.Wait(2); game.CanTap("drop"); game.Wait(0.3))
                game.Tap("drop");
        },
        5);

    Go({"navigation/hut"});
    ExpectEarned(COMPLETE_QUESTS, [&] {
        // Advances whichever quest is current by 1000, so that the oven can be tapped for it.
        QuestManager::Instance->UpdateQuestStatus(QuestManager::Instance->m_CurQuestType, 1000);
        for (Play("await quest/oven"); game.CanTap("quest/oven"); game.Wait(0.1))
            game.Tap("quest/oven");
    });
}

TEST_F(DeedsTest, ARitualAndTheRunAfterIt)
{
    Boot();
    EXPECT_TRUE(Earned(PERK_ACHIEVEMENT));
    ExpectEarned(MAKE_RITUALS, [&] {
        ResetAnimManager::Instance->StartReset();
        // A failed ASSERT returns from this lambda only. ExpectEarned then goes on and reports the
        // missing level as well.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Tap the jade"); }, 15));
        for (int tap = 0; tap < 30; ++tap)
            game.Tap(game.ScreenSize() / 2);
        Play("await top/leave 40\nwait 1");
        Go({"top/leave", "leave-space/continue"});
        game.Wait(4);
    });
    for (const AchievementType type : {MAKE_TOTAL_SEEDS, MAKE_SEEDS_AT_ONCE, NO_INGREDIENTS})
        EXPECT_TRUE(Earned(type)) << EnumName(type);

    // The new run's intro must ask for neither a roll that counts nor a restaurant.
    harness::LessonFollower player(game);
    // Step() returns false when there is nothing left to follow. The limit keeps a lesson that
    // never ends from hanging the test.
    for (int moves = 0; moves < 500 && player.Step(); ++moves) { }
    Go({"carnes"});
    for (int carne = 1; carne < TacoBase::MAXCARNES; ++carne) {
        // Refilled before each purchase, since the one before has spent from it.
        Tacos() = TacoBase::MAXTACOS;
        Play(fmt::format("await carne-{0}/buy\ntap carne-{0}/buy\nwait 1", carne));
        if (game.CanTap("suggestion/close"))
            Go({"suggestion/close"});
    }
    for (const AchievementType type : {ALL_RECIPES_LEVELUP, LAST_RECIPE_LESS_TACOS, LAST_RECIPE_NO_RESTAURANT})
        EXPECT_TRUE(Earned(type)) << EnumName(type);
}

} // namespace
} // namespace zanto
