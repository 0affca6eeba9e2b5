/*
 * Calls up customers and guides and checks who comes, what the speech bubble says and that they go
 * down again. A request made while somebody is up has to wait, so the tests pile up requests and
 * then wait long enough for a wrongly kept one to show itself. The last test asks for the phrases
 * directly, without a visitor.
 */
#include "core/text/language_data.h"
#include "economy/visitors/taco_people_manager.h"
#include "economy/visitors/taco_phrases.h"
#include "support/taco_test.h"

namespace zanto {

class VisitorsTest : public TacoTest {
protected:
    static TacoPeopleManager& People() { return *TacoPeopleManager::Instance; }

    // A person counts as up when higher than the resting height. One is enough, so a false result
    // means that all of them are down.
    static bool SomeoneIsUp()
    {
        return std::ranges::any_of(People().m_Persons,
                                   [](Node* person) { return person->Position().y > People().m_HeightZero; });
    }
};

TEST_F(VisitorsTest, OnlyTheLatestRequestWaitsForTheCustomerToLeave)
{
    Boot();
    GameData::Instance->m_PremiumCoinThisDay = 3;
    const std::string count = fmt::format("3/{}", GameData::Instance->MaxChilicoinPerDay());
    People().m_TutorialPhase = false;
    People().MakePersonAppear();
    // Both requests arrive while the customer is up, and the second replaces the first. The first
    // asks for a guide who stays until sent away, so had it been kept, somebody would still be up
    // at the end.
    People().MakeTutorial(1, true);
    People().MakeTutorial(0, false);

    game.Wait(3);
    EXPECT_FALSE(game.Shows(count));
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(count); }));
    game.Wait(9);
    EXPECT_FALSE(SomeoneIsUp());
}

TEST_F(VisitorsTest, AGuideWhoWouldStayUpDoesNotComeIfSentAwayBeforeHisTurn)
{
    Boot();
    People().MakeTutorial(3, false);
    // The lesson before it keeps the place taken, so this guide is still waiting when he is sent
    // away. The 12 seconds leave time for the lesson to end and for a guide who was not cancelled
    // to appear.
    People().MakeGuideEclipse();
    People().KillGuideEclipse();
    game.Wait(12);
    EXPECT_FALSE(SomeoneIsUp()) << "for the eclipse";

    People().MakeTutorial(3, false);
    People().MakeTutorial(1, true);
    People().KillPermanentTuto();
    game.Wait(12);
    EXPECT_FALSE(SomeoneIsUp()) << "for a lesson";
}

TEST_F(VisitorsTest, AGuideSentAwayEarlyLeavesNoBubbleBehind)
{
    Boot();
    // The two moments break off the visit at different points. Both passes use the same game, so
    // anything the first leaves behind would also disturb the second.
    for (const double moment : {0.5, 1.3}) {
        People().MakeTutorial(1, true);
        game.Wait(moment);
        People().KillPermanentTuto();
        game.Wait(3);
        EXPECT_FALSE(SomeoneIsUp()) << moment;
        EXPECT_FALSE(game.Shows("rolling")) << moment;
    }
}

// Japanese and Chinese set no blank between a number and the words after it, nor after a full-width colon.
TEST_F(VisitorsTest, TheGuidesFiestaAndCoinLinesSetTheirNumbersAsTheLanguageDoes)
{
    // The coin texts stop after the slash, so the table does not depend on the daily maximum.
    const std::tuple<GameLanguages, const char*, const char*> cases[] = {
        {GameLanguages::ZH_CN, "1234个塔可到手！", "今日找到的辣椒币：3/"},
        {GameLanguages::JA, "1234タコス獲得！", "今日のチリコイン：3/"},
        {GameLanguages::EN, "1234 tacos in one", "Chili coins found today: 3/"},
    };
    Boot();
    GameData::Instance->m_PremiumCoinThisDay = 3;
    People().m_TutorialPhase = false;
    for (const auto& [language, fiesta, coins] : cases) {
        LanguageData::Instance()->SetLanguage(language);
        People().MakeGuideFiesta("1234", 1234);
        EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(fiesta); })) << fiesta;
        // The guide has to be gone before the next request, or the text found could belong to the
        // line or the language before.
        game.Wait(12);
        People().MakeTutorial(0, false);
        EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(coins); })) << coins;
        game.Wait(12);
    }
}

TEST_F(VisitorsTest, EveryoneHasSomethingToSay)
{
    Boot();
    const TacoPhrases& phrases = *TacoPhrases::Instance;
    for (int state = 0; state < Index(RestaurantStates::MAX); ++state) {
        // The specials run up to and including their maximum, whereas MAX of the states lies one
        // past the last.
        for (int special = 0; special <= TacoPhrases::MAXSPECIALS; ++special) {
            const std::string phrase =
                phrases.GetFromRestState(static_cast<RestaurantStates>(state), special, 0, false);
            EXPECT_FALSE(TacoPhrases::IsError(phrase)) << state << ' ' << special;
        }
    }
    EXPECT_NE(phrases.GetFromTutorial(TacoPhrases::FIESTA_LINE, 0).find("fiesta"), std::string::npos);
    EXPECT_NE(phrases.GetFromTutorial(TacoPhrases::ECLIPSE_LINE, 0).find("eclipse"), std::string::npos);
    // A request without a phrase returns a short error text and does not fail, which is why the
    // loop above must examine the text of each phrase.
    EXPECT_EQ(phrases.GetFromTutorial(-3, 0), "E: IOR");
    EXPECT_EQ(phrases.GetFromRestState(RestaurantStates::Awake, 16, 0, false), "E: SOR");
}

} // namespace zanto
