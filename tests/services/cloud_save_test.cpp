/*
 * Carries games between the save data and the cloud folder, and checks what a restore brings over,
 * refuses or leaves alone. Each record is a file named after its key; tests make one through the
 * cloud screen or write it by hand, then load it through the same screen. A refused record must
 * leave V2_GAMESAVE empty, while an accepted one takes effect in the game that boots next. The
 * folder has to exist before a record is written by hand, since opening a stream creates no
 * directories.
 */
#include "../platform/full_disk.h"
#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "platform/cloud.h"
#include "services/cloud/game_save_manager.h"
#include "store_test.h"

#include <fstream>

namespace zanto {
namespace {

namespace fs = std::filesystem;

class CloudSaveTest : public StoreTest {
protected:
    void OpenCloudScreen() { Go({"options", "cloud"}); }

    static fs::path Record(const std::string& key) { return platform::Cloud().Folder() / (key + ".save"); }

    // A file that cannot be opened gives an empty string, so a missing record and an empty one
    // look the same here.
    static std::string Contents(const fs::path& file)
    {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Checks the message and also dismisses it, so a result can be expected only once.
    void ExpectResult(std::string_view text)
    {
        EXPECT_TRUE(game.Shows(text)) << text;
        Go({"cloud-result/ok"});
    }

    // Loading asks for a second tap to confirm. Values are to be read after the Boot, when the
    // restored game is the one running.
    void Restore()
    {
        Go({"ready/load", "to-load/load"});
        Boot();
    }
};

TEST_F(CloudSaveTest, AGameIsCarriedToASecondDataFolderWithItsTimers)
{
    game.Set("V2_PremiumCoin", 77);
    game.Set("V2_BoostsTicks", "0#500#0#0");
    Boot();
    Play("swipe 160 400 160 150\nwait 30");
    OpenCloudScreen();
    Go({"ready/load"});
    ExpectResult("no game in the cloud");
    Go({"ready/save"});
    ExpectResult("safe in the cloud");
    EXPECT_FALSE(game.CanTap("ready/save")) << "a success closes the cloud screen too";
    const fs::path cloud = platform::Cloud().Folder();

    // The second game shares only the cloud folder and starts from another save, so the 77 coins
    // and the one swipe found at the end must have come through the record.
    game.Crash();
    game.Options().cloudDir = cloud;
    game.Options().dataDir = cloud.parent_path() / "second-device";
    LoadSave("unlocked");
    Boot();
    OpenCloudScreen();
    Go({"ready/save"});
    // The text stops at the tens of seconds, so any time from 30 to 39 seconds matches.
    EXPECT_TRUE(game.Shows("Cloud:00:00:3")) << "the played time is that of the moment of saving";
    // Cancelling keeps the first game's record, which the restore below needs.
    Go({"cloud-confirm/cancel"});
    Restore();
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(GameData::Instance->m_SwipesThisReset, 1);
    // The saved text begins with "0#", which substr(2) skips, and stoi stops at the next #. Of the
    // 500 ticks, 30 go in the wait and the rest of the difference in boots and screens.
    EXPECT_NEAR(std::stoi(game.Get("V2_BoostsTicks")->substr(2)), 455, 12);
}

TEST_F(CloudSaveTest, ADamagedRecordIsReportedAndNothingChanges)
{
    Boot();
    OpenCloudScreen();
    Go({"ready/save", "cloud-result/ok"});
    const std::string whole = Contents(Record("zantotaco_v3"));
    fs::remove(Record("zantotaco_v3"));

    // A whole record is cut before its last field, so it is shorter than the length in its header.
    // The others are empty, oversized at 3 MiB, without a header, or wrong at the JSON or the
    // Base64 stage of an older backup.
    const std::pair<const char*, std::string> records[] = {
        {"zantotaco_v3", ""},
        {"zantotaco_v3", whole.substr(0, whole.rfind('@'))},
        {"zantotaco_v3", std::string(3 << 20, 'x')},
        {"zantotaco_v3", "not$S$a game"},
        {"LEGACY_BACKUP", "not JSON"},
        {"LEGACY_BACKUP", R"({"ZantoTaco_GameSave": "not Base64"})"},
    };
    for (const auto& [key, contents] : records) {
        std::ofstream(Record(key)) << contents;
        Go({"cloud"});
        for (const char* request : {"ready/load", "ready/save"}) {
            Go({request});
            ExpectResult("damaged");
        }
        Go({"cloud-save/close"});
        // Saving was asked for as well, so equal contents show that a damaged record is not
        // overwritten. A plain comparison keeps a failure from printing megabytes.
        EXPECT_TRUE(Contents(Record(key)) == contents);
        // The next record must be judged alone, as either key can cause the report.
        fs::remove(Record(key));
    }
    EXPECT_EQ(game.Get("V2_GAMESAVE").value_or(""), "");

    Go({"cloud"});
    EXPECT_TRUE(game.Shows(game.Options().dataDir.filename().string() + "/cloud")) << "where to delete it";
    Go({"ready/save"});
    ExpectResult("safe in the cloud");
}

TEST_F(CloudSaveTest, AForeignRecordBringsOnlyWhatAnExportCarriesAndNeverTheConsent)
{
    LoadSave("mid");
    Boot();
    std::string mid = SaveDataManager::Instance->GetGameSaveStr();
    const std::string count = "@V2_RestaurantCount$I$10";
    // The edits below look this field up again, and a position of npos would make replace and
    // erase throw.
    ASSERT_NE(mid.find(count), std::string::npos);
    // The header's length is computed from the edited text, so a refusal comes from the field's
    // type and not from a wrong length.
    const auto write = [](const std::string& text) {
        std::ofstream(Record("zantotaco_v3")) << "zanto-taco-record " << text.size() << '\n' << text;
    };
    game.Crash();
    game.Options().dataDir = game.Options().dataDir.parent_path() / "second-device";
    LoadSave("unlocked");
    game.Set("V2_RestaurantCount", 0);
    // The record will carry 1, so finding 2 afterwards proves that the stored consent was kept.
    game.Set("QSV-user-consent", 2);
    Boot();
    fs::create_directories(platform::Cloud().Folder());

    // A type that an export never writes replaces nothing.
    OpenCloudScreen();
    Go({"cloud-save/close"});
    for (const char* mistyped : {"@V2_RestaurantCount$S$10", "@V2_RestaurantCount$F$10", "@V2_Tacos$I$5"}) {
        std::string text = mid;
        write(text.replace(text.find(count), count.size(), mistyped));
        Go({"cloud", "ready/load"});
        ExpectResult("damaged");
        Go({"cloud-save/close"});
        EXPECT_EQ(game.Get("V2_GAMESAVE").value_or(""), "") << mistyped;
    }

    // Without its count, the city is counted from its restaurants.
    write(mid.erase(mid.find(count), count.size()) + "@QSV-user-consent$I$1@not-the-game's$S$x");
    Go({"cloud"});
    Restore();
    EXPECT_EQ(CityBuilder::Instance->m_RestaurantCount, 10);
    EXPECT_EQ(game.Get("QSV-user-consent"), "2");
    EXPECT_FALSE(game.Get("not-the-game's"));

    // Only the game's own records are read, however many files there are.
    std::ofstream(platform::Cloud().Folder() / "not-the-game's.save") << "zanto-taco-record 1\nx";
    OpenCloudScreen();
    // The file is well formed, with a length of 1 and one character of text, so its key alone
    // makes it absent.
    EXPECT_EQ(platform::Cloud().Get("not-the-game's").state, platform::CloudRecord::State::Absent);
}

TEST_F(CloudSaveTest, AnOlderVersionsBackupIsRestored)
{
    Boot();
    fs::create_directories(platform::Cloud().Folder());
    // CreatedData$S$DONE@V2_VERSION$I$2@V2_PremiumCoin$I$321
    std::ofstream(Record("LEGACY_BACKUP"))
        << R"({"ZantoTaco_GameSave": "Q3JlYXRlZERhdGEkUyRET05FQFYyX1ZFUlNJT04kSSQyQFYyX1ByZW1pdW1Db2luJEkkMzIx"})";
    OpenCloudScreen();
    Restore();
    EXPECT_EQ(Coins(), 321);
}

TEST_F(CloudSaveTest, SaveAndLoadWaitForASynchronisationAndAFailedWriteSaysSo)
{
    Boot();
    const fs::path cloud = platform::Cloud().Folder();
    // A file in the folder's place makes the synchronisation fail, and removing it lets the retry
    // succeed.
    std::ofstream(cloud) << "a file where the folder should be";
    OpenCloudScreen();
    EXPECT_FALSE(game.CanTap("save") || game.CanTap("load"));

    fs::remove(cloud);
    Go({"failed/retry"});
    {
        // The disk is full only inside this block, so the failure belongs to the save and not to
        // anything that runs later.
        const platform::FullDisk full;
        GameSaveManager::Instance->SaveGame();
    }
    game.Wait(1);
    ExpectResult("could not be saved");
    EXPECT_TRUE(game.CanTap("ready/save"));
}

TEST_F(CloudSaveTest, BadgesAndBestScoresAreKeptAndShown)
{
    Boot();
    GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::QUICK_DRAW);
    // The lower score comes last: keeping the latest instead of the best would show 12.
    for (const int score : {4321, 12})
        GameSaveManager::Instance->ReportScoreToLeaderBoard(GSLeaderBoardType::LB_QUESTS, score);
    game.Restart();
    Boot();

    GameSaveManager::Instance->ShowLeaderboards();
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("4321"));
    Go({"best-scores/close"});

    GameSaveManager::Instance->ShowAchievements();
    game.Wait(0.2);
    const Node& root = Scene::Current().Root();
    EXPECT_TRUE(game.Locate(*root.Find("badge-0/earned")));
    EXPECT_FALSE(game.Locate(*root.Find("badge-1/earned")));
}

} // namespace
} // namespace zanto
