#include "engine/base/asset_error.h"
#include "engine/sandbox.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"

namespace zanto {
namespace {

using LabelTest = Sandbox;

TEST_F(LabelTest, ColoursNestAndStrayBracketsStayText)
{
    const auto pieces = ParseRichText("a<color=#FF000080>b<color=white><sprite=7></color>c</color> 1 < 2 <b>");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[1].color, Color::Hex(0xff0000, 128.0f / 255));
    EXPECT_EQ(pieces[2].sprite, 7);
    EXPECT_EQ(pieces[2].color, Color::White());
    EXPECT_EQ(pieces[3].color, pieces[1].color);
    EXPECT_EQ(pieces[4].text, " 1 < 2 <b>");
    EXPECT_FALSE(pieces[4].color);
    EXPECT_EQ(CharacterCount("<color=red>piñata</color>タコ<sprite=1>"), 9);
}

TEST_F(LabelTest, LatinAndCjkWrapThenShrinkThenOverflow)
{
    Load();
    for (const char* text : {"Roll the tortilla to make a taco", "トルティーヤを巻いてタコスを作ろう",
                             "토르티야를 말아서 타코를 만들어요"}) {
        const auto lay = [&](Vec2 box) { return std::make_unique<TextBlock>(TextRequest{text, {.size = 16}, box}); };
        EXPECT_EQ(lay({})->LineCount(), 1) << text;
        EXPECT_EQ(lay({})->ForeignGlyphs(), 0) << text;

        const auto wrapped = lay({100, 200});
        EXPECT_GT(wrapped->LineCount(), 1) << text;
        EXPECT_LE(wrapped->Size().x, 100.5f) << text;
        EXPECT_EQ(wrapped->FontSize(), 16) << text;

        const auto shrunk = lay({100, 30});
        EXPECT_LT(shrunk->FontSize(), 16) << text;
        EXPECT_FALSE(shrunk->Overflows()) << text;
        EXPECT_TRUE(lay({40, 14})->Overflows()) << text;
    }
}

TEST_F(LabelTest, JapaneseAndKoreanBreakBetweenWordsOnly)
{
    Load();
    const std::tuple<const char*, const char*, int> cases[]{{"ja", "プレミアム", 1},
                                                            {"ja", "お店を", 1},
                                                            {"ja", "眠っているお店をまとめて起こす。", 4},
                                                            {"ko", "토르티야를 말아요", 2}};
    for (const auto& [language, text, words] : cases)
        EXPECT_EQ(TextBlock({text, {.font = {.language = language}}, {1, 0}}).LineCount(), words) << text;
}

TEST_F(LabelTest, AnInlineSpriteTakesRoomInItsLineAndIsTypedLikeACharacter)
{
    Load();
    SetInlineSprites({Sprite("kit/spark")});
    const TextBlock plain({"12"});
    const TextBlock mixed({"1<sprite=0>2"});
    ASSERT_EQ(mixed.Icons().size(), 1u);
    const Rect icon = mixed.Icons()[0].rect;
    EXPECT_GT(icon.min.x, 0);
    EXPECT_LT(icon.max.x, mixed.Size().x);
    EXPECT_GE(mixed.Size().x, plain.Size().x + icon.Width());

    const TextBlock typing({.text = "1<sprite=0>2", .visibleCharacters = 1});
    EXPECT_TRUE(typing.Icons().empty());
    EXPECT_EQ(typing.Size(), mixed.Size());
}

TEST(Numbers, HalvesRoundAwayFromZeroAndLongNumbersEndInZeros)
{
    const std::pair<std::string, const char*> cases[]{
        {ToFixed(0.5), "1"},
        {ToFixed(2.5), "3"},
        {ToFixed(-2.5), "-3"},
        {ToFixed(-0.4), "0"},
        {ToFixed(0), "0"},
        {ToFixed(999.5), "1000"},
        {ToFixed(0.005, 2), "0.01"},
        {ToFixed(1e-9, 2), "0.00"},
        {ToFixed(1234567890123456789.0), "1234567890123460000"},
        {ToPercent(0.145), "15%"},
        {ToPercent(2), "200%"},
        {ToPercent(0.0125, 1), "1.3%"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST(Tables, ABadValueIsBlamedByFileKeyAndReason)
{
    const auto blames = [](const char* words) { return testing::ThrowsMessage<AssetError>(testing::HasSubstr(words)); };
    EXPECT_THAT([] { Balance("game").Int("nonsense"); }, blames("balance/game.toml: nonsense is missing"));
    EXPECT_THAT([] { Balance("nonsense"); }, blames("nonsense.toml: cannot be read"));
}

} // namespace
} // namespace zanto
