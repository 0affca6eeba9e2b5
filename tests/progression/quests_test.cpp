/*
 * Plays the quest loop in the running game: progress is reported straight to the quest manager or
 * earned by playing, the oven is tapped until it takes no more, and coins, status and the next
 * quest are checked. Saved keys are set before Boot, because the game reads them as it starts,
 * while live objects are changed after it. On the last quest of a cycle the oven brings out a
 * super piñata, and the coins come only once that is broken.
 */
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/quest_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace zanto {
namespace {

class QuestsTest : public GameTest {
protected:
    static QuestManager& Hut() { return *QuestManager::Instance; }

    // Expects the quest's amount to be full already. Some tests come here from another screen and
    // some with the hut open, so the navigation button is tapped only if it can be.
    void Stoke()
    {
        if (game.CanTap("navigation/hut"))
            Play("tap navigation/hut");
        Play("await quest/oven");
        // The oven cools between taps, so they follow closely. The cap of 40 ends the loop if the
        // oven never stops taking them, and the caller's checks then fail.
        for (int taps = 0; taps < 40 && game.CanTap("quest/oven"); ++taps)
            Play("tap quest/oven\nwait 0.1");
    }

    void BreakSuperPinata() { Break(*PinataManager::Instance->m_SpecialPinataButton); }

    // Fixes the prize before the piñata is spawned, so that the win does not hang on the draw.
    void WinFromAPinata(NPinataPrize prize)
    {
        PinataManager& pinatas = *PinataManager::Instance;
        pinatas.DEBUG_FORCE_NORMAL_PINATA = true;
        pinatas.DEBUG_NORMAL_FORCEDPRIZE = prize;
        pinatas.InstaSpawnPinata();
        Break(*pinatas.m_NormalPinataButton);
    }

    // Hits until the prize's button can be reached, at most 100 times 0.3 seconds, then takes the
    // prize. The piñata must already be out.
    void Break(const Button& button)
    {
        const std::string pinata = button.GetNode().Path();
        for (int hits = 0; hits < 100 && !game.CanTap("pinata-prize/ok"); ++hits) {
            // Between a hit and the prize the piñata may be out of reach, and such a round only
            // waits.
            if (game.CanTap(pinata))
                game.Tap(pinata);
            game.Wait(0.3);
        }
        Touch({"pinata-prize/ok"});
    }
};

TEST_F(QuestsTest, TheFirstSixComeInOrderAndEveryThirdBringsTheSuperPinata)
{
    LoadSave("unlocked");
    game.Set("V2_QuestProgress", 0);
    game.Set("V2_TUTOZantaSuerte", 0);
    game.Set("V2_TUTOChoza", 6);
    Boot();

    using enum QuestType;
    int done = 0;
    for (const QuestType type :
         {DragTaco, OpenPinata, CollectTacoDrop, WakeUpRestaurant, ActivateFiesta, LevelUpRestaurant}) {
        // A wrong type ends the test here, since the reports below would go to another quest.
        ASSERT_EQ(Hut().m_CurQuestType, type);
        const int coins = Coins();
        // ActivateLucky is none of the six, so this report must leave the amount at 0. The next
        // one is far too large on purpose: the amount has to stop at the target.
        Hut().UpdateQuestStatus(ActivateLucky, 9999);
        EXPECT_EQ(Hut().m_CurAmount, 0);
        Hut().UpdateQuestStatus(type, 9999);
        EXPECT_EQ(Hut().m_CurAmount, Hut().m_NeededAmount);
        Stoke();
        // Quests 3 and 6 pay nothing at the oven. Their coins come with the super piñata, whose
        // own prize may add more, hence "at least" below.
        if (++done % 3 == 0) {
            EXPECT_EQ(Coins(), coins);
            BreakSuperPinata();
            EXPECT_GE(Coins(), coins + Hut().GetQuestCoins());
        } else {
            EXPECT_EQ(Coins(), coins + Hut().GetQuestCoins());
        }
    }
    EXPECT_EQ(GameData::Instance->m_QuestsCompleted, 6);
}

TEST_F(QuestsTest, EveryKindIsDrawnShownAndPaidButNeverTwiceInARow)
{
    LoadSave("unlocked");
    game.Set("V2_TUTOZantaSuerte", 0);
    Boot();
    Touch({"navigation/hut"});
    std::set<QuestType> seen;
    // The set grows only with new kinds. If one is never drawn, the loop stops after 100 quests
    // and the count below fails.
    for (int quest = 0; quest < 100 && seen.size() < QuestManager::QuestTypeCount; ++quest) {
        const QuestType type = Hut().m_CurQuestType;
        const int coins = Coins();
        seen.insert(type);
        EXPECT_GT(Hut().m_NeededAmount, 0);
        EXPECT_THAT(game.Overflows(), testing::IsEmpty());
        // A reward of 5 must show the plural, and a reward of 1 must not.
        EXPECT_EQ(game.Shows("CHILI COINS"), Hut().GetQuestCoins() != 1) << "the reward's count names its coins";
        // Holding the cycle at its start keeps the super piñata away, so the oven pays every time.
        Hut().m_QuestIteration = 0;
        Hut().UpdateQuestStatus(type, Hut().m_NeededAmount);
        Stoke();
        EXPECT_GT(Coins(), coins);
        ASSERT_NE(Hut().m_CurQuestType, type);
    }
    EXPECT_EQ(seen.size(), QuestManager::QuestTypeCount);
}

TEST_F(QuestsTest, EveryKindIsFinishedByPlayingIt)
{
    // These helpers return deeds that run later, after their own arguments are gone, so the script
    // and the prize are captured by value.
    const auto inCity = [this](const std::string& script) {
        return [=, this] { Play("tap navigation/city\nwait 1\n" + script); };
    };
    const auto win = [this](NPinataPrize prize) { return [=, this] { WinFromAPinata(prize); }; };
    const auto catchDrop = [this](DropType type) {
        return [=, this] {
            Touch({"navigation/city"});
            // Places the wanted drop itself instead of waiting for one to fall.
            TacoDropManager::Instance->MakeDropAppearAt(CityBuilder::CentredIndex(), type, false, false);
            Play("await drop\ntap drop");
        };
    };
    using enum QuestType;
    const std::pair<QuestType, std::function<void()>> deeds[] = {
        {LevelUpRestaurant, inCity("tap restaurant/wake\nwait 1\ntap restaurant/edit\nwait 1\ntap level-up")},
        {OpenPinata, win(NPinataPrize::ZantoTaco)},
        {FindChilicoinPinata, win(NPinataPrize::Chilicoins)},
        {FindIngredientPinata, win(NPinataPrize::ZantaSalsa)},
        {UseIngredient,
         inCity("tap restaurant/edit\nwait 1\ntap kitchen-belt/salsa\nwait 1\ntap slot-0\nwait 1\n"
                "tap kitchen-belt/pantry\nwait 1.5\ntap item-0\nwait 0.1\ntap details/use")},
        {DragTaco, [this] { Play("swipe 160 370 160 170"); }},
        {WakeUpRestaurant, inCity("tap restaurant/wake")},
        {CollectTacoDrop, catchDrop(DropType::Taco)},
        {ActivateFiesta, win(NPinataPrize::Fiesta)},
        {IncreaseHappy, catchDrop(DropType::Happiness)},
        {ActivateLucky, inCity("tap restaurant/wake")},
    };
    for (const auto& [type, deed] : deeds) {
        SCOPED_TRACE(EnumName(type));
        LoadSave("unlocked");
        game.Set("V2_QuestType", Index(type));
        // With 0 of 1 done, a single deed has to finish the quest.
        game.Set("V2_QuestCurAmount", 0);
        game.Set("V2_QuestAmountNeeded", 1);
        game.Set("V2_Tacos", "1000000000");
        game.Set("V2_IngredientInvData", "1");
        Boot();
        // ActivateLucky plays the same script as WakeUpRestaurant, so its luck must not be left to
        // chance.
        GameData::Instance->m_GoodLuckChances = 1;
        ASSERT_EQ(Hut().m_CurStatus, QuestStatus::InProgress);
        deed();
        game.Wait(1);
        EXPECT_EQ(Hut().m_CurStatus, QuestStatus::Complete);
        game.Restart();
    }
}

TEST_F(QuestsTest, TargetsGrowWithTheCity)
{
    Boot("unlocked");
    Hut().DEBUGFORCEQUEST = true;
    using enum QuestType;
    // The sizes cannot be compared between kinds: 5 gives LevelUpRestaurant a target of 8, 10
    // gives UseIngredient 4, and DragTaco gets its 70 back unchanged.
    for (const auto& [type, size, target] : {std::tuple{UseIngredient, 10.0f, 4},
                                             {LevelUpRestaurant, 5.0f, 8},
                                             {ActivateLucky, 15.0f, 3},
                                             {DragTaco, 70.0f, 70}}) {
        Hut().DEBUGQUESTTYPE = type;
        Hut().m_Quests[Index(type)] = {"", {1}, {size}};
        // Selecting works out the target anew, so the forced kind and its numbers must be in place
        // first.
        Hut().TransitionTo(QuestStatus::Selecting);
        EXPECT_EQ(Hut().m_NeededAmount, target) << EnumName(type);
    }
}

TEST_F(QuestsTest, ASkipCostsCoinsAndTheOvenGoesColdWithoutTaps)
{
    Boot("unlocked");
    const int coins = Coins();
    Play("tap navigation/hut\nwait 1\ntap quest/skip\nwait 0.2\ntap quest/oven\ntap quest/oven");
    EXPECT_EQ(Coins(), coins - GameData::Instance->m_ResetQuestCost);
    EXPECT_FALSE(game.CanTap("quest/skip"));
    // Two taps bring about 60, less a little cooling. Two seconds later the heat is gone, but the
    // quest stays complete and can be stoked again.
    EXPECT_NEAR(Hut().m_MiniGameProgress, 60, 2);
    game.Wait(2);
    EXPECT_EQ(Hut().m_MiniGameProgress, 0);
    EXPECT_EQ(Hut().m_CurStatus, QuestStatus::Complete);
}

TEST_F(QuestsTest, ProgressAndAnUnbrokenSuperPinataSurviveLeaving)
{
    LoadSave("unlocked");
    // 2 is the last step of a cycle, so finishing this quest brings the super piñata.
    game.Set("V2_QuestIteration", 2);
    Boot();
    Hut().UpdateQuestStatus(QuestType::DragTaco, 7);
    game.Restart(1);
    Boot();
    EXPECT_EQ(Hut().m_CurAmount, 7);

    Hut().UpdateQuestStatus(QuestType::DragTaco, 9999);
    Stoke();
    // After a crash the oven has to be stoked again to bring the piñata back, while one left in
    // the background is still there to be broken.
    Play("wait 4\ncrash 1");
    Boot();
    Stoke();
    Play("wait 4\nbackground 1\nwait 2");
    BreakSuperPinata();
    EXPECT_EQ(Hut().m_CurStatus, QuestStatus::InProgress);
    EXPECT_EQ(Hut().m_QuestIteration, 0);
}

TEST_F(QuestsTest, DamagedValuesGiveAPlayableQuest)
{
    using enum QuestStatus;
    // The bad values lie on both sides of what is valid, such as -1 and 11 for the type. Only a
    // current amount above the target counts as a finished quest.
    for (const auto& [key, value, status] : {std::tuple{"V2_QuestStatus", 0, InProgress},
                                             {"V2_QuestStatus", 6, InProgress},
                                             {"V2_QuestType", 11, InProgress},
                                             {"V2_QuestType", -1, InProgress},
                                             {"V2_QuestAmountNeeded", 0, InProgress},
                                             {"V2_QuestAmountNeeded", INT_MAX, InProgress},
                                             {"V2_QuestIteration", 9, InProgress},
                                             {"V2_QuestProgress", -4, InProgress},
                                             {"V2_QuestCurAmount", -5, InProgress},
                                             {"V2_QuestCurAmount", INT_MAX, Complete}}) {
        SCOPED_TRACE(testing::Message() << key << " " << value);
        LoadSave("unlocked");
        game.Set("V2_QuestCurAmount", 0); // not in the save, so the last round's would stay
        game.Set(key, value);
        Boot();
        ASSERT_EQ(Hut().m_CurStatus, status);
        // The save's own quest asks for 500 rolls, more than a quest asks today, and a new one for less.
        EXPECT_LE(Hut().m_NeededAmount, 500) << "a quest that never ends";
        // Reporting the whole target must fill the quest whatever was restored, and the oven must
        // then lead on from it.
        Hut().UpdateQuestStatus(Hut().m_CurQuestType, Hut().m_NeededAmount);
        Stoke();
        EXPECT_NE(Hut().m_CurStatus, QuestStatus::Complete);
        game.Restart();
    }
}

} // namespace
} // namespace zanto
