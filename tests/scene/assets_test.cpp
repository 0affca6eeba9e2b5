#include "core/text/languages.h"
#include "core/text/text_files.h"
#include "engine/base/assets.h"
#include "engine/draw/art_library.h"
#include "engine/text/text_block.h"
#include "engine/text/text_columns.h"
#include "progression/fiesta/rotate_fiesta_controller.h"
#include "scene/kit/palette.h"
#include "support/game_test.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace zanto {
namespace {

using AssetsTest = GameTest;

// What a translation must keep of a text: its {0} and its tags, in any order.
std::multiset<std::string> Placeholders(const std::string& text)
{
    static const std::regex mark(R"(\{[^}]*\}|<[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), {}};
}

TEST_F(AssetsTest, EveryLanguageHasEveryTextWithItsPlaceholdersAndGlyphs)
{
    game.Start();
    for (int language = 0; language < std::ssize(TextFolders); ++language) {
        SCOPED_TRACE(TextFolders[language]);
        if (Assets::List(std::string("text/") + TextFolders[language]).empty())
            continue;
        for (const LanguageEntry& entry : GameTexts().m_Dictionary) {
            const std::string* text = entry.In(language);
            const std::string* english = entry.In(0);
            if (!text || !english) {
                EXPECT_EQ(text, english) << entry.m_Key << (text ? " is not in English" : " is missing");
                continue;
            }
            EXPECT_EQ(Placeholders(*text), Placeholders(*english)) << entry.m_Key;
            // A text after a count holds its forms one|other, and only a language that has both.
            const auto forms = [](const std::string& forms) { return std::ranges::count(forms, '|') + 1; };
            const bool oneForm = language >= Index(eImplementedLanguages::JA);
            EXPECT_LE(forms(*text), oneForm ? 1 : 2) << entry.m_Key << ": " << *text;
            if (!oneForm && forms(*english) == 2) {
                EXPECT_EQ(forms(*text), 2) << entry.m_Key << ": " << *text;
            }
            // Whatever else is installed here, a player may have only the game's own two fonts.
            EXPECT_EQ(TextBlock({*text}).ForeignGlyphs(), 0) << entry.m_Key << ": " << *text;
        }
    }
}

// French sets a space before : ; ! ? % and inside « », and a plain one would let the mark begin a line of its own.
TEST_F(AssetsTest, FrenchSpacesBeforeItsMarksDoNotBreak)
{
    game.Start();
    const int french = Index(eImplementedLanguages::FR);
    static const std::regex breakable(R"( [:;!?%]| »|« )"); // bytes: » and « are two each
    for (const LanguageEntry& entry : GameTexts().m_Dictionary) {
        if (const std::string* text = entry.In(french)) {
            EXPECT_FALSE(std::regex_search(*text, breakable)) << entry.m_Key << ": " << *text;
        }
    }
}

// Japanese and Chinese lines break only where a text marks its phrases; a text that can wrap and marks none breaks
// between any two characters ("ハバ / ネロ"). A blank after a full-width character would show as a wide gap wherever
// the line holds it.
TEST_F(AssetsTest, JapaneseAndChineseTextsMarkTheirPhrasesAndSetNoBlankAfterTheirPunctuation)
{
    constexpr int LongestUnwrapped = 10; // characters: the narrowest box that wraps holds about as many
    const std::vector<std::string> fullWidthMarks = SplitCharacters("。、，！？：；）」』】…～");
    const auto isWide = [](const std::string& character) { return ColumnCount(character) == 2; };
    std::string unmarked;
    std::string blanks;
    for (const char* folder : {"ja", "zh-cn", "zh-tw"}) {
        const int language =
            static_cast<int>(std::ranges::find(TextFolders, std::string_view(folder)) - TextFolders.begin());
        for (const LanguageEntry& entry : GameTexts().m_Dictionary) {
            const std::string* text = entry.In(language);
            if (!text)
                continue;
            std::vector<std::string> shown = SplitCharacters(PlainText(*text));
            std::erase(shown, std::string(PhraseBreak));
            if (std::ssize(shown) > LongestUnwrapped && std::ranges::any_of(shown, isWide)
                && text->find(PhraseBreak) == std::string::npos)
                unmarked += fmt::format("\n  {} {}: {}", folder, entry.m_Key, *text);
            for (std::size_t at = 1; at + 1 < shown.size(); ++at) {
                const bool afterMark = std::ranges::find(fullWidthMarks, shown[at - 1]) != fullWidthMarks.end();
                if (shown[at] == " " && (afterMark || isWide(shown[at - 1]))) {
                    blanks += fmt::format("\n  {} {}: {}", folder, entry.m_Key, *text);
                    break;
                }
            }
        }
    }
    EXPECT_EQ(unmarked, "") << "texts that can wrap and mark no phrase";
    EXPECT_EQ(blanks, "") << "texts with a blank after a full-width character or mark";
}

// Building the scene asks for every picture, and a missing one is a logged error; this is the other direction.
TEST_F(AssetsTest, EveryPictureIsUsed)
{
    Boot("late");
    std::string sheets;
    for (const std::string& file : Assets::List("art"))
        sheets += file.ends_with(".svg") ? Assets::Read(file) : "";
    const Sprite windowIcon("kit/app-icon");

    std::string unused;
    for (const Drawing* drawing : AllDrawings()) {
        const std::size_t slash = drawing->name.rfind('/');
        const auto isPartOfAnother = [&] {
            const std::string sheet = drawing->name.substr(0, slash);
            const std::string id = drawing->name.substr(slash + 1);
            return sheets.find(fmt::format("\"#{}--{}\"", sheet, id)) != sheets.npos
                || Assets::Read("art/" + sheet + ".svg").find("\"#" + id + "\"") != sheets.npos;
        };
        if (!drawing->used && !isPartOfAnother())
            unused += drawing->name + " ";
    }
    EXPECT_EQ(unused, "");
}

// Under a wheel that has faded in nothing else is drawn, so a hole in it would show the bare window.
TEST_F(AssetsTest, EveryFiestaWheelIsOpaque)
{
    Boot("late");
    const auto& wheels = Scene::Current().Find<RotateFiestaController>()->_Textures;
    ASSERT_FALSE(wheels.empty());
    for (const Sprite& wheel : wheels) {
        const Bitmap bitmap = Rasterise(*wheel.GetDrawing(), 1.5f);
        EXPECT_TRUE(std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; }))
            << wheel.GetDrawing()->name;
    }
}

// The screens' colours are the pictures' own, which the style sheet of the drawings holds.
TEST(PaletteTest, TheScreensShareThePicturesColours)
{
    std::ifstream file(std::string(ZANTO_TESTS_DIR) + "/../assets/art/style.css");
    const std::string css{std::istreambuf_iterator<char>(file), {}};
    namespace P = scene::Palette;
    // By the style sheet's names; the kit calls its blue after the tiles it paints.
    const std::pair<const char*, Color> shared[] = {
        {"plum", P::Plum},     {"cream", P::Cream},   {"maize", P::Maize},   {"orange", P::Orange},
        {"chili", P::Chili},   {"rosa", P::Rosa},     {"cactus", P::Cactus}, {"turquoise", P::Turquoise},
        {"blue", P::TileBlue}, {"violet", P::Violet}, {"purple", P::Purple},
    };
    for (const auto& [name, colour] : shared) {
        std::smatch fill;
        const std::string pattern = std::string(R"(\.)") + name + R"(\{fill:#([0-9a-f]{6})\})";
        ASSERT_TRUE(std::regex_search(css, fill, std::regex(pattern))) << name;
        EXPECT_EQ(Color::Hex(std::stoul(fill[1], nullptr, 16)), colour) << name;
    }
}

} // namespace
} // namespace zanto
