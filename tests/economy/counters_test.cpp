/*
 * Boots the unlocked save and checks what the counters show: the taco total, the currency bar, the
 * floating amounts and the globe's typed lines. The tests call the live singletons or tap a
 * button, let frames pass, then read sprites and labels back. Counting and typing take time, so a
 * reading made too early sees a half-finished state.
 */
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/counters/globe_text_taco.h"
#include "economy/counters/score_display.h"
#include "economy/counters/tps_text_manager.h"
#include "economy/counters/ui_purple_manager.h"
#include "support/game_test.h"

namespace zanto {
namespace {

class CountersTest : public GameTest {
protected:
    void SetUp() override { Boot("unlocked"); }

    static ScoreDisplay& Score() { return *ScoreDisplay::Instance; }

    // The taco total as it stands on the screen, from left to right.
    static std::string Drawn()
    {
        const SpriteResources& sprites = *SpriteResources::Instance;
        // Keyed by x position, so the signs come out from left to right in whatever order the
        // images are read.
        std::map<float, char> figures;
        const auto read = [&](const Image* image, const std::vector<Sprite>& set, std::string_view signs) {
            if (image->IsEnabled())
                figures[image->GetNode().Position().x] = signs[std::ranges::find(set, image->sprite) - set.begin()];
        };
        for (const Image* digit : Score().m_FramesRef)
            read(digit, sprites.m_Numbers, "0123456789");
        // With an empty set the search ends at index 0, which picks the dot. On the next line the
        // letters must stand in the same order as the sprites in m_NumberNames.
        read(Score().m_Dot, {}, ".");
        read(Score().m_NumberName, sprites.m_NumberNames, "MBTCQSZONDUVWFG");
        std::string text;
        for (const auto& [x, sign] : figures)
            text += sign;
        return text;
    }
};

TEST_F(CountersTest, TheTotalShowsSixDigitsAndThenThreeDecimalsWithAScale)
{
    // Decimals are cut, not rounded: 12345678 is 12.345678 million and shows 12.345M. The step
    // over six digits differs, as 999999.5 counts as a full million and shows 1.000M, not 0.999M.
    const std::pair<double, const char*> cases[] = {
        {0.4, "0"},
        {42, "42"},
        {999999, "999999"},
        {999999.5, "1.000M"},
        {12345678, "12.345M"},
        {123456789, "123.456M"},
        {1234567890, "1.234B"},
        {TacoBase::MAXTACOS, "9.999G"},
    };
    for (const auto& [total, text] : cases) {
        Score().UpdateValues(total);
        EXPECT_EQ(Drawn(), text);
    }
}

TEST_F(CountersTest, ItCountsToANewTotalInTenStepsUpOrDown)
{
    for (const auto& [from, to] : {std::pair{100, 200}, std::pair{200, 100}}) {
        Score().UpdateValues(from);
        Score().UpdateValues(to, from);
        std::set<std::string> seen;
        for (int frame = 0; frame < 100; ++frame) {
            seen.insert(Drawn());
            game.Frame();
        }
        // Eleven distinct figures are the starting one, read before the first frame, and ten
        // steps, the last of which is the new total.
        EXPECT_EQ(seen.size(), 11u);
        EXPECT_EQ(Drawn(), std::to_string(to));
    }
}

TEST_F(CountersTest, QuickDrawCountsOnlyUnaidedRolls)
{
    // Makes m_QuickDrawValue rolls with no frame between them, then has the rate evaluated. The
    // aided burst comes first, because an achievement already earned would hide whether that burst
    // had counted.
    const auto rollFast = [](double worth) {
        for (int roll = 0; roll < GameData::Instance->m_QuickDrawValue; ++roll)
            Score().AddSlideTacos(worth);
        Score().TryUpdateRate();
    };
    GameData::Instance->AlteredInput = true;
    rollFast(1);
    EXPECT_EQ(game.Get("V2_ACHV_32"), "00");
    GameData::Instance->AlteredInput = false;
    rollFast(2);
    EXPECT_EQ(game.Get("V2_ACHV_32")->front(), '1');
}

TEST_F(CountersTest, TappingTheCurrencyBarCyclesWhatItShows)
{
    GameData::Instance->AddPremiumCoins(20000, false, {});
    UIPurpleManager::Instance->SetPurpleState(EcoDisplayState::All);
    // Left, centre and right label after each tap. The cycle starts from All, so the first tap
    // empties the bar and the fifth fills all three again. 20000 coins show as +9999.
    const char* const shown[] = {"||", "+9999||", "+9999||0", "+9999|0|", "+9999|0|0"};
    const auto labels = [] {
        return PlainText(Score().m_LeftText->Text() + "|" + Score().m_CenterText->Text() + "|"
                         + Score().m_RightText->Text());
    };
    for (const char* expected : shown) {
        game.Tap("currencies");
        game.Wait(0.05);
        EXPECT_EQ(labels(), expected) << "at once, not after the next tick";
        game.Wait(1.1);
        EXPECT_EQ(labels(), expected);
    }
}

TEST_F(CountersTest, AReturnNeverShowsAnEmptyPurse)
{
    game.Wait(2);
    const std::string coins = Score().m_LeftText->Text();
    game.Background(10);
    // Watches for four seconds instead of comparing once at the end, so even a brief zero after
    // the return fails.
    EXPECT_FALSE(game.WaitUntil([&] { return Score().m_LeftText->Text() != coins; }, 4));
}

TEST_F(CountersTest, GainsBeyondThePoolAreNotShownAndTheRestReachTheCounter)
{
    TPSTextManager& amounts = *TPSTextManager::Instance;
    for (std::size_t i = 0; i < amounts.m_TextArray.size(); ++i)
        amounts.ActivateText(111, TPSTextManager::Tacos);
    amounts.ActivateText(777, TPSTextManager::Tacos);
    EXPECT_TRUE(game.Shows("111"));
    EXPECT_FALSE(game.Shows("777"));

    const Node& text = *amounts.m_TextArray.front().node;
    ASSERT_TRUE(game.WaitUntil([&] { return !text.IsActive(); }, 2));
    EXPECT_LT(Distance(text.WorldPosition(), amounts.m_TargetLocation->WorldPosition()), 2);
}

TEST_F(CountersTest, AGlobeTypesItsLineAndIgnoresRequestsUntilItHasFinished)
{
    GlobeTextTaco& globe = *Scene::Current().Find<GlobeTextTaco>();
    globe.MakeMessage("The sun is back in 00m30s", true);
    globe.MakeMessage("Something else", true);
    globe.DisappearMessage();
    // While the line is being typed, the second message and the dismissal are dropped, but the
    // countdown still replaces the time in it.
    globe.UpdateEclipse("00m29s");
    game.Wait(2);
    EXPECT_EQ(globe.m_GlobeText->Text(), "The sun is back in\n00m29s");

    globe.DisappearMessage();
    game.Wait(0.5);
    EXPECT_FALSE(globe.m_GlobeBody->IsEnabled());

    std::string unbroken;
    for (int i = 0; i < 30; ++i)
        unbroken += "タ";
    globe.MakeMessage(unbroken, true);
    game.Wait(2);
    // The offset is in bytes, and this character takes three in UTF-8, so a break after 25
    // characters is at byte 75.
    EXPECT_EQ(globe.m_GlobeText->Text().find('\n'), 25 * std::string("タ").size());
    EXPECT_FALSE(globe.m_GlobeText->Overflows());
}

TEST_F(CountersTest, AGlobeBreaksAJapaneseOrChineseLineAtItsPhraseMarksAndSetsNoBlank)
{
    GlobeTextTaco& globe = *Scene::Current().Find<GlobeTextTaco>();
    // Zero-width spaces mark the phrase ends. The long line gets a line feed after each mark,
    // which itself stays in the text; the short one is left whole.
    const std::pair<const char*, const char*> cases[] = {
        {"どんどん巻こう！\u200B最初の屋台には\u200Bタコスがいるんだ。",
         "どんどん巻こう！\u200B\n最初の屋台には\u200B\nタコスがいるんだ。"},
        {"够摆个摊了！\u200B去城里吧。", "够摆个摊了！\u200B去城里吧。"},
    };
    for (const auto& [line, shown] : cases) {
        globe.MakeMessage(line, true);
        game.Wait(2);
        EXPECT_EQ(globe.m_GlobeText->Text(), shown);
        globe.DisappearMessage();
        game.Wait(0.5);
    }
}

} // namespace

} // namespace zanto
