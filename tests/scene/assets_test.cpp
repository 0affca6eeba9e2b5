#include "core/text/text_files.h"
#include "engine/base/assets.h"
#include "engine/draw/art_library.h"
#include "engine/text/text_block.h"
#include "progression/fiesta/rotate_fiesta_controller.h"
#include "support/game_test.h"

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
            // Whatever else is installed here, a player may have only the game's own two fonts.
            EXPECT_EQ(TextBlock({*text}).ForeignGlyphs(), 0) << entry.m_Key << ": " << *text;
        }
    }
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

} // namespace
} // namespace zanto
