/*
 * Follows an expedition through its stages, from not started over travelling and arrived to the
 * statue. The tests pay with tacos set by hand, start it from the panel behind the signpost and
 * read the stage from the manager. The record ExpeditionInfo keeps three flags and the remaining
 * time, separated by commas, and a restart must rebuild the stage from it.
 */
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/expedition/taco_statue_manager.h"
#include "support/game_test.h"

namespace zanto {
namespace {

using Stage = TacoStatueManager::Stage;

class ExpeditionTest : public GameTest {
protected:
    void SetUp() override
    {
        LoadSave("unlocked");
        game.Set("V2_RestaurantCount", 6);
        game.Set("V2_WelcomePackItem", 1);
    }

    void OpenPanel() { Play("await navigation/city\ntap navigation/city\nwait 1\ntap signpost\nwait 0.5"); }
    static TacoStatueManager& Statue() { return *TacoStatueManager::Instance; }
};

TEST_F(ExpeditionTest, LeadsFromTheCityToTheRitual)
{
    Boot();
    OpenPanel();
    // Without enough tacos the button only offers more coins, and the expedition must not begin.
    Touch({"start-expedition"});
    EXPECT_EQ(Statue().GetStage(), Stage::NotStarted);
    Touch({"more-coins/cancel"});

    // Exactly the cost, so an equal amount must be enough and leave nothing over.
    Tacos() = Statue().GetExpeditionCost();
    Play("tap start-expedition\nwait 2");
    EXPECT_EQ(Tacos(), 0);
    EXPECT_EQ(Statue().GetStage(), Stage::Travelling);

    // Shortens the journey so that its end comes within the wait below.
    Statue().DEBUGACCELERATOR();
    Play("await finish-expedition 15\ntap finish-expedition\nwait 1.5");
    EXPECT_EQ(game.Get("ExpeditionInfo"), "1,1,1,0");
    EXPECT_EQ(PlainText(Statue().m_SeedCounter->Text()),
              TacoBase::To4DFormat(GameData::Instance->m_PlanetSeedCalculated));
    Play("tap temple-ritual\nawait start-ritual");
}

TEST_F(ExpeditionTest, ACrashLosesNeitherThePaymentNorTheWayAlreadyGone)
{
    Boot();
    OpenPanel();
    Tacos() = Statue().GetExpeditionCost();
    Play("tap start-expedition\ncrash 0\nwait 30\ncrash 1200\nwait 2");
    // The 30 seconds played, the 1200 away and the last 2 make 1232, all taken off the full time.
    // The tolerance of 4 leaves room for starting twice. The first crash directly follows the tap,
    // so the start must be saved at once.
    EXPECT_NEAR(Statue().m_RemainingTicks, Statue().m_MaxStatueTime - 1232, 4);
}

TEST_F(ExpeditionTest, ADamagedRecordReadsAsTheNearestStage)
{
    // Missing or unreadable fields count as 0, so "1" is a started journey with no time left and
    // has arrived. A time of -7 does the same, while 99999999 is cut to the longest journey and
    // still travels.
    const std::pair<const char*, Stage> records[] = {
        {"", Stage::NotStarted},      {"yes,no", Stage::NotStarted},         {"1", Stage::Arrived},
        {"1,0,0,-7", Stage::Arrived}, {"1,0,0,99999999", Stage::Travelling}, {"0,0,1,x", Stage::Statue},
    };
    for (const auto& [record, stage] : records) {
        game.Set("ExpeditionInfo", record);
        Play("wait 4");
        EXPECT_EQ(Statue().GetStage(), stage) << record;
        EXPECT_LE(Statue().m_RemainingTicks, Statue().m_MaxStatueTime);
        // Ends this run, so that the next record is read by a fresh start.
        game.Crash();
    }
}

} // namespace
} // namespace zanto
