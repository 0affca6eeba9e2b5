/*
 * Lays out texts in several scripts and checks where lines break, how the font shrinks, which
 * glyphs are drawn and where their ink falls. Most cases build a TextBlock from a request of text,
 * style and box, then read its measures or rasterise it and look at the pixels. Those cases load
 * the engine first. Rich text parsing, number formatting and the errors of data tables are checked
 * directly, without a loaded scene.
 */
#include "engine/base/asset_error.h"
#include "engine/sandbox.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"

#include <iterator>
#include <map>
#include <numeric>
#include <sstream>

namespace zanto {
namespace {

using LabelTest = Sandbox;

TEST_F(LabelTest, ColoursNestAndStrayBracketsStayText)
{
    // Five pieces come out: "a", "b", the sprite, "c" and the rest. The inner closing tag brings
    // back the outer colour with its alpha of 0x80, which is 128 of 255. The last <b> is no known
    // tag and stays in the text.
    const auto pieces = ParseRichText("a<color=#FF000080>b<color=white><sprite=7></color>c</color> 1 < 2 <b>");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[1].color, Color::Hex(0xff0000, 128.0f / 255));
    EXPECT_EQ(pieces[2].sprite, 7);
    EXPECT_EQ(pieces[2].color, Color::White());
    EXPECT_EQ(pieces[3].color, pieces[1].color);
    EXPECT_EQ(pieces[4].text, " 1 < 2 <b>");
    EXPECT_FALSE(pieces[4].color);
    // Counts characters, not bytes, and leaves tags out: six for piñata, two for タコ and one for
    // the sprite make 9.
    EXPECT_EQ(CharacterCount("<color=red>piñata</color>タコ<sprite=1>"), 9);
}

TEST_F(LabelTest, LatinAndCjkWrapThenShrinkThenOverflow)
{
    Load();
    for (const char* text : {"Roll the tortilla to make a taco", "トルティーヤを巻いてタコスを作ろう",
                             "토르티야를 말아서 타코를 만들어요"}) {
        // An empty box sets no width to wrap at, so the text stays on one line.
        const auto lay = [&](Vec2 box) { return std::make_unique<TextBlock>(TextRequest{text, {.size = 16}, box}); };
        EXPECT_EQ(lay({})->LineCount(), 1) << text;
        EXPECT_EQ(lay({})->ForeignGlyphs(), 0) << text;

        const auto wrapped = lay({100, 200});
        EXPECT_GT(wrapped->LineCount(), 1) << text;
        EXPECT_LE(wrapped->Size().x, 100.5f) << text;
        EXPECT_EQ(wrapped->FontSize(), 16) << text;

        // The width is the same as above but the height is too small for the wrapped lines at 16,
        // so the font has to give way. In the last box even shrinking does not help, and the block
        // must say so.
        const auto shrunk = lay({100, 30});
        EXPECT_LT(shrunk->FontSize(), 16) << text;
        EXPECT_FALSE(shrunk->Overflows()) << text;
        EXPECT_TRUE(lay({40, 14})->Overflows()) << text;
    }
}

TEST_F(LabelTest, JapaneseKoreanAndChineseBreakBetweenWordsOnly)
{
    Load();
    // Japanese and Chinese break at their marked phrases, at blanks and after punctuation; unmarked, they break as
    // usual.
    const std::tuple<const char*, const char*, int> cases[]{
        {"ja", "眠っている\u200Bお店を\u200Bまとめて\u200B起こす。", 4},
        {"ja", "お店を、まとめて\u200B起こす", 3},
        {"ja", "グラン・フィエスタを\u200B見送ろう", 2},
        {"ja", "「カルネ」を\u200Bタップ", 2},
        {"ja", "プレミアム", 5},
        {"zh-tw", "放進\u200B餐廳的\u200B莎莎欄位吧。", 3},
        {"zh-cn", "宝物和配料\u200B一样\u200B放进槽位，但\u200B永远\u200B用不完。", 6},
        {"zh-cn", "莎莎槽位", 4},
        {"ko", "토르티야를 말아요", 2},
        {"fr", "puis mets-y un", 3},
        {"de", "Nord-Süd", 1}};
    // A box one unit wide is narrower than any word, so a line ends at every place where a break
    // is allowed and the line count is the count of unbreakable parts. For the long zh-cn text,
    // four marks give five phrases and the comma splits one more, which makes 6. A hyphen gives no
    // break, so "mets-y" is one part.
    for (const auto& [language, text, words] : cases)
        EXPECT_EQ(TextBlock({text, {.font = {.language = language}}, {1, 0}}).LineCount(), words) << text;
}

TEST_F(LabelTest, NoWordIsLeftAloneOnTheLastLineWhereABetterBreakExists)
{
    Load();
    // Splits at white space, so a blank left at the end of a line adds no empty word.
    const auto words = [](const std::string& line) {
        std::istringstream in(line);
        return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
    };
    // Each paragraph ends without an orphan, whether a line break or the end of the text ends it.
    for (const char* text :
         {"Tap a sleeping restaurant to wake it up for good.", "Un tapotement, un taco : touche le taco.",
          "Baue und werte deine Lokale auf.", "Every roll during a fiesta makes more tacos.\nEffect: +50%"}) {
        std::vector<std::size_t> paragraphEnds; // the count of words up to the end of each paragraph
        for (std::istringstream in(text); !in.eof();) {
            std::string paragraph;
            std::getline(in, paragraph);
            // Running totals, so that a position in the whole text can be looked up. The last text
            // has 8 words and then 2, which gives the ends 8 and 10.
            paragraphEnds.push_back((paragraphEnds.empty() ? 0 : paragraphEnds.back()) + words(paragraph).size());
        }
        for (float width = 80; width < 240; width += 2) {
            const TextBlock block({text, {}, {width, 0}});
            // With one line to a paragraph nothing wraps any more, and wider boxes would show
            // nothing new.
            if (block.LineCount() == static_cast<int>(paragraphEnds.size()))
                break;
            EXPECT_LE(block.Size().x, width + 0.5f) << text;
            std::size_t done = 0; // words on the lines so far
            for (int line = 0; line < block.LineCount(); ++line) {
                const auto lineWords = words(block.LineText(line));
                const std::size_t started = done;
                done += lineWords.size();
                // Goes on only with a single word that ends a paragraph of several. With the ends
                // 8 and 10, a line that holds just word 10 is looked at. A paragraph of one word
                // has no word before it to move down, so it is skipped; this also ensures that
                // there is a line before this one.
                if (lineWords.size() != 1 || std::ranges::find(paragraphEnds, done) == paragraphEnds.end()
                    || std::ranges::find(paragraphEnds, started) != paragraphEnds.end() || started == 0)
                    continue;
                // Moving the word before it down would have needed no other line.
                const std::string moved = words(block.LineText(line - 1)).back() + " " + lineWords.back();
                // Joined only for the message of a failure, with a bar after each line.
                std::string all;
                for (int l = 0; l < block.LineCount(); ++l)
                    all += block.LineText(l) + "|";
                // The two words are measured on one line without a box. Had they fitted in the
                // width, the lone word could have been avoided.
                EXPECT_GT(TextBlock(TextRequest{moved}).Size().x, width + 0.5f)
                    << text << " at " << width << " ends in " << all;
            }
        }
    }
}

TEST_F(LabelTest, AChinesePhraseMayEndATextAloneButACharacterOrTwoMayNot)
{
    Load();
    // The box is one unit wider than the given phrase laid out on one line, so that phrase just
    // fits and anything clearly longer must wrap.
    const auto lines = [](const std::string& text, const std::string& widest) {
        const TextStyle style{.font = {.language = "zh-cn"}};
        const TextBlock block({text, style, {TextBlock({widest, style}).Size().x + 1, 0}});
        std::string all;
        for (int line = 0; line < block.LineCount(); ++line)
            all += (line ? "|" : "") + block.LineText(line);
        // The zero-width space and the word joiner cannot be seen in a line's text, so they are
        // taken out and the expected strings can be written plainly.
        for (const std::string_view invisible : {"\u200B", "\u2060"}) {
            for (std::size_t at = all.find(invisible); at != all.npos; at = all.find(invisible))
                all.erase(at, invisible.size());
        }
        return all;
    };
    // The last phrase here is long enough to stand alone, even though 不够！ would fit on its line.
    EXPECT_EQ(lines("辣椒币\u200B不够！给你抓一把来？", "不够！给你抓一把来？"), "辣椒币不够！|给你抓一把来？");
    // The first line has room for 一种, but that would leave only 馅料。 below, so 一种 moves down with
    // it.
    EXPECT_EQ(lines("一个塔可也不卷，解锁\u200B最后\u200B一种\u200B馅料。", "一个塔可也不卷，解锁最后一种"),
              "一个塔可也不卷，解锁最后|一种馅料。");
}

// The ink of a picture, as a sum of its alpha.
double Ink(const Bitmap& bitmap)
{
    // Alpha is the top byte of a pixel. The sum starts as 0.0 so that it is added up as a double.
    return std::accumulate(bitmap.pixels.begin(), bitmap.pixels.end(), 0.0,
                           [](double sum, std::uint32_t pixel) { return sum + (pixel >> 24); });
}

TEST_F(LabelTest, EachCjkLanguageHasItsOwnGlyphFormsAndReadingTextIsLighterThanTitles)
{
    Load();
    const std::map<std::string, std::string> faces{{"ja", "JP"}, {"ko", "KR"}, {"zh-cn", "SC"}, {"zh-tw", "TC"}};
    const auto draw = [&](const char* language, Weight weight = Weight::Reading) {
        // The face and the language go together: both name the same region, so a difference
        // between two pictures is one of regional glyph forms.
        const Font font{"Dosis,Noto Sans CJK " + faces.at(language), language};
        const TextBlock block({"骨直角今次化", {.size = 20, .weight = weight, .font = font}});
        EXPECT_EQ(block.ForeignGlyphs(), 0) << language;
        return block.Rasterise(4);
    };
    const std::array languages{"ja", "ko", "zh-cn", "zh-tw"};
    for (std::size_t one = 0; one < languages.size(); ++one) {
        // Starts after the first of the pair, so four languages give six pairs and none is
        // compared with itself.
        for (std::size_t other = one + 1; other < languages.size(); ++other)
            EXPECT_NE(draw(languages[one]).pixels, draw(languages[other]).pixels)
                << languages[one] << " and " << languages[other];
        // The same text, face and scale are drawn in both weights, so less ink can only come from
        // thinner strokes.
        EXPECT_LT(Ink(draw(languages[one])), 0.85 * Ink(draw(languages[one], Weight::Title))) << languages[one];
    }
    // Latin text keeps its own face, at its own reading weight.
    EXPECT_EQ(TextBlock({"Taco 骨"}).ForeignGlyphs(), 0);
}

TEST_F(LabelTest, JapaneseAndChineseSetTheirEllipsisAndQuotesFullWidthAndCentred)
{
    Load();
    constexpr float Size = 20;
    // English gets a face with full-width marks as well, so its narrow ellipsis below is not just
    // for want of a wide one.
    const std::map<std::string, std::string> faces{{"ja", "JP"}, {"zh-cn", "SC"}, {"zh-tw", "TC"}, {"en", "JP"}};
    const auto block = [&](const char* language, const char* text) {
        return TextBlock({text, {.size = Size, .font = {"Dosis,Noto Sans CJK " + faces.at(language), language}}});
    };
    for (const char* language : {"ja", "zh-cn", "zh-tw"}) {
        const float cell = block(language, "好").Size().x;
        const Rect han = block(language, "好").Ink();
        for (const char* mark : {"…", "“", "”"}) {
            // A character and a mark must fill two cells, give or take 0.05 of the size, which is
            // one unit at size 20.
            EXPECT_NEAR(block(language, (std::string("好") + mark).c_str()).Size().x, 2 * cell, 0.05f * Size)
                << language << " " << mark;
            EXPECT_EQ(block(language, mark).ForeignGlyphs(), 0) << language << " " << mark;
        }
        // The ellipsis sits at the middle of the characters' height, not on their baseline.
        EXPECT_NEAR(block(language, "…").Ink().Centre().y, han.Centre().y, 0.1f * Size) << language;
    }
    // A Latin text keeps its narrow ellipsis.
    EXPECT_LT(block("en", "a…").Size().x - block("en", "a").Size().x, 0.7f * Size);
}

// Where the pixels of a block are drawn, from its top left corner with y up.
Rect Inked(const TextBlock& block, float pixelsPerUnit)
{
    const Bitmap bitmap = block.Rasterise(pixelsPerUnit);
    // Starts inside out, so that the first inked pixel sets all four sides. A picture without ink
    // would keep the infinities, so callers pass blocks that show something.
    Rect inked{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] >> 24 == 0)
                continue;
            // The bitmap has a margin around the block, which is taken off to get back to the
            // block's own corner. Rows count downwards while y goes up, hence the swapped
            // subtraction.
            const Vec2 at{static_cast<float>(x) / pixelsPerUnit - block.Margin(),
                          block.Margin() - static_cast<float>(y) / pixelsPerUnit};
            // The point is the pixel's top left corner, so the pixel reaches one pixel's width
            // further right and down, a quarter of a unit at 4 pixels per unit.
            inked = {{std::min(inked.min.x, at.x), std::min(inked.min.y, at.y - 1 / pixelsPerUnit)},
                     {std::max(inked.max.x, at.x + 1 / pixelsPerUnit), std::max(inked.max.y, at.y)}};
        }
    }
    return inked;
}

TEST_F(LabelTest, TheInkIsWhereTheGlyphsAreDrawnAndNotTheRoomAboveAndBelowThem)
{
    Load();
    constexpr float PixelsPerUnit = 4;
    const std::pair<const char*, TextRequest> cases[]{
        {"capitals", {"TACO", {.size = 20}}},
        {"descenders", {"jalapeño gigante", {.size = 20}}},
        {"centred lines", {"Roll the tortilla to make a taco", {.size = 16, .align = Align::Centre}, {90, 0}}},
        {"shrunk", {"Roll the tortilla to make a taco", {.size = 16}, {100, 30}}},
        {"Japanese", {"骨と直", {.size = 18, .font = {.language = "ja"}}}},
        {"typed", {.text = "TACO taco", .style = {.size = 20}, .visibleCharacters = 4}},
    };
    for (const auto& [name, request] : cases) {
        const TextBlock block(request);
        const Rect ink = block.Ink();
        const Rect inked = Inked(block, PixelsPerUnit);
        // The lowest and the highest corner are compared in turn. Half a unit is two pixels at
        // this scale, which leaves room for soft glyph edges.
        for (const auto& [got, drawn] : {std::pair{ink.min, inked.min}, std::pair{ink.max, inked.max}}) {
            EXPECT_NEAR(got.x, drawn.x, 0.5f) << name;
            EXPECT_NEAR(got.y, drawn.y, 0.5f) << name;
        }
    }
    // Capitals leave the room above them and the room for descenders empty.
    const TextBlock capitals({"TACO", {.size = 20}});
    EXPECT_LT(capitals.Ink().Height(), 0.8f * capitals.Size().y);
    // Nothing has been typed yet, so the ink has no size, although the text itself is laid out.
    EXPECT_TRUE(TextBlock({.text = "TACO", .visibleCharacters = 0}).Ink().Size() == Vec2{});
}

TEST_F(LabelTest, APhraseBreakIsNeitherDrawnNorCounted)
{
    Load();
    EXPECT_EQ(CharacterCount("タコ\u200Bス"), 3);
    const TextBlock marked({"タコ\u200Bス", {.font = {.language = "ja"}}});
    const TextBlock plain({"タコス", {.font = {.language = "ja"}}});
    EXPECT_EQ(marked.Size(), plain.Size());
    EXPECT_EQ(marked.Rasterise(2).pixels, plain.Rasterise(2).pixels);
    EXPECT_EQ(marked.ForeignGlyphs(), 0);
    // Two visible characters end right before the mark, and the picture must match that of the
    // text without it.
    const TextBlock typed({.text = "タコ\u200Bス", .style = {.font = {.language = "ja"}}, .visibleCharacters = 2});
    EXPECT_EQ(typed.Rasterise(2).pixels,
              TextBlock({.text = "タコス", .style = {.font = {.language = "ja"}}, .visibleCharacters = 2})
                  .Rasterise(2)
                  .pixels);
}

TEST_F(LabelTest, AnInlineSpriteTakesRoomInItsLineAndIsTypedLikeACharacter)
{
    Load();
    // The tag's number is an index into this list, so the list is set before the text that uses it
    // is laid out.
    SetInlineSprites({Sprite("kit/spark")});
    const TextBlock plain({"12"});
    const TextBlock mixed({"1<sprite=0>2"});
    ASSERT_EQ(mixed.Icons().size(), 1u);
    const Rect icon = mixed.Icons()[0].rect;
    EXPECT_GT(icon.min.x, 0);
    EXPECT_LT(icon.max.x, mixed.Size().x);
    // The line must grow by at least the icon's width, or the icon would lie over the digits.
    EXPECT_GE(mixed.Size().x, plain.Size().x + icon.Width());

    const TextBlock typing({.text = "1<sprite=0>2", .visibleCharacters = 1});
    EXPECT_TRUE(typing.Icons().empty());
    // The size is that of the full text from the first character on, so a label does not shift
    // while it is typed.
    EXPECT_EQ(typing.Size(), mixed.Size());
}

TEST(Numbers, HalvesRoundAwayFromZeroAndLongNumbersEndInZeros)
{
    // Halves are judged by the decimal number as written: 0.145 is stored slightly below its value
    // and still gives 15%. A value that rounds to zero loses its minus sign, and 999.5 carries
    // into a fourth digit. The long number keeps 15 digits and is filled up with zeros.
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
    // The matcher calls the lambda itself and looks for the words anywhere in the message, so they
    // need not be all of it.
    const auto blames = [](const char* words) { return testing::ThrowsMessage<AssetError>(testing::HasSubstr(words)); };
    EXPECT_THAT([] { Balance("game").Int("nonsense"); }, blames("balance/game.toml: nonsense is missing"));
    EXPECT_THAT([] { Balance("nonsense"); }, blames("nonsense.toml: cannot be read"));
}

} // namespace
} // namespace zanto
