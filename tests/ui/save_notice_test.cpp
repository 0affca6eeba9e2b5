#include "../platform/full_disk.h"
#include "core/text/language_data.h"
#include "core/text/languages.h"
#include "support/game_test.h"

namespace zanto {
namespace {

class SaveNoticeTest : public GameTest {
protected:
    static constexpr GameLanguages kEveryLanguage[] = {
        GameLanguages::EN, GameLanguages::ES, GameLanguages::FR, GameLanguages::PT,    GameLanguages::DE,
        GameLanguages::IT, GameLanguages::JA, GameLanguages::KO, GameLanguages::ZH_CN, GameLanguages::ZH_TW};

    void BootIn(GameLanguages language)
    {
        LoadSave("unlocked");
        game.Set("V2_Language", static_cast<int>(language));
        Boot();
    }
};

// The player must learn from the game itself that it is not being saved, in his language, and the notice must go as
// soon as the disk takes the save again.
TEST_F(SaveNoticeTest, ShowsInEveryLanguageWhileTheDiskRefusesTheSave)
{
    for (const GameLanguages language : kEveryLanguage) {
        BootIn(language);
        const std::string notice = LanguageData::GetLanguage("Saving", "notice");
        EXPECT_FALSE(game.Shows(notice));
        {
            const platform::FullDisk full;
            game.Wait(1.5);
            EXPECT_TRUE(game.Shows(notice)) << notice;
            EXPECT_EQ(game.Overflows(), std::vector<std::string>{});
            Touch({"navigation/city"});
            EXPECT_TRUE(game.Shows(notice)) << "the city hides it";
        }
        game.Wait(1.5);
        EXPECT_FALSE(game.Shows(notice)) << notice;
        game.Restart();
    }
}

// A data folder removed while the game runs is written back, and the player is told so for a moment, in his language.
TEST_F(SaveNoticeTest, SaysForAMomentThatTheGameWroteItselfBackIntoARemovedFolder)
{
    for (const GameLanguages language : kEveryLanguage) {
        BootIn(language);
        const std::string notice = LanguageData::GetLanguage("Saving", "written_back");
        std::filesystem::remove_all(game.Options().dataDir);
        game.Wait(1.5);
        EXPECT_TRUE(std::filesystem::exists(game.Options().dataDir / "prefs.db"));
        EXPECT_TRUE(game.Shows(notice)) << notice;
        EXPECT_FALSE(game.Shows(LanguageData::GetLanguage("Saving", "notice")));
        EXPECT_EQ(game.Overflows(), std::vector<std::string>{});
        game.Wait(8);
        EXPECT_FALSE(game.Shows(notice)) << "it stays";
        game.Restart();
    }
}

} // namespace
} // namespace zanto
