#include "platform/prefs.h"

#include "full_disk.h"
#include "platform_test.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public PlatformTest {
protected:
    // Leaves a closed save with 2 tacos, whose good copy has 1.
    void PlayTwice()
    {
        for (const int tacos : {1, 2}) {
            Restart();
            Prefs().SetInt("tacos", tacos);
            Prefs().SetString("padding", std::string(20000, 'x'));
            Frame();
        }
        platform.reset();
    }
};

TEST_F(PrefsTest, ValuesComeBackWithTheirTypes)
{
    Prefs().SetInt("int", -7);
    Prefs().SetFloat("float", 3);
    Prefs().SetFloat("fraction", 0.1f);
    Prefs().SetString("digits", "012");
    Prefs().SetString("empty", "");
    Prefs().SetString("it's", "piñata'); DROP TABLE prefs;");
    Prefs().SetInt("gone", 1);
    Frame();
    Prefs().DeleteKey("gone");
    Prefs().SetString("int", "now a text");
    const PrefTable written = Prefs().All();
    Frame();

    Restart();
    EXPECT_EQ(Prefs().All(), written);
    EXPECT_EQ(Prefs().GetInt("digits", -1), -1);

    Prefs().DeleteAll();
    Prefs().SetInt("float", 1);
    Frame();
    Restart();
    EXPECT_EQ(Prefs().All(), (PrefTable{{"float", 1}}));
}

TEST_F(PrefsTest, ACrashLosesExactlyTheUnfinishedFrame)
{
    Prefs().SetInt("coins", 10);
    Frame();
    Prefs().SetInt("coins", 0);
    Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 10);
}

TEST_F(PrefsTest, AKilledProcessNeverKeepsHalfAFrame)
{
    for (int round = 0; round < 8; ++round) {
        platform.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        if (game == 0) {
            Restart();
            for (int frame = 0;; ++frame) {
                Prefs().SetInt("paid", Prefs().GetInt("paid") + 1);
                Prefs().SetInt("received", Prefs().GetInt("received") + 1);
                Frame();
                if (frame == 0)
                    close(ready[1]);
            }
        }
        close(ready[1]);
        char none = 0;
        EXPECT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        usleep(round * 700);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Restart();
        EXPECT_GT(Prefs().GetInt("paid"), round);
        EXPECT_EQ(Prefs().GetInt("paid"), Prefs().GetInt("received"));
    }
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged-1"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver)
{
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string&) { return ""; },
        [](const std::string&) { return "not a database at all"; },
        [](const std::string& file) { return file.substr(0, 50); },
        [](const std::string& file) { return file.substr(0, file.size() / 2); },
        [](std::string file) { return file.replace(4096, 64, 64, '\xff'); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        PlayTwice();
        const std::string damaged = damage(Contents(folder / "prefs.db"));
        Overwrite(folder / "prefs.db", damaged);

        Restart();
        const fs::path aside = folder / ("prefs.db.damaged-" + std::to_string(++count));
        EXPECT_EQ(Prefs().GetInt("tacos"), 1) << aside;
        EXPECT_TRUE(fs::exists(aside) && Contents(aside) == damaged) << aside;
    }
}

TEST_F(PrefsTest, WithBothFilesDamagedANewGameBeginsAndBothAreKept)
{
    PlayTwice();
    Overwrite(folder / "prefs.db", "first");
    Overwrite(folder / "prefs.good.db", "second");
    Restart();
    EXPECT_TRUE(Prefs().All().empty());
    EXPECT_EQ(Contents(folder / "prefs.db.damaged-1"), "first");
    EXPECT_EQ(Contents(folder / "prefs.good.db.damaged-1"), "second");
}

TEST_F(PrefsTest, AFullDiskIsReportedAndTheChangesWaitForRoom)
{
    Prefs().SetInt("tacos", 5);
    {
        const FullDisk full;
        Frame();
    }
    EXPECT_NE(Prefs().Trouble(), "");

    for (int frame = 0; frame < 120; ++frame)
        Frame();
    EXPECT_EQ(Prefs().Trouble(), "");
    Restart();
    EXPECT_EQ(Prefs().GetInt("tacos"), 5);
}

TEST_F(PrefsTest, AFullDiskAtTheStartIsNotTakenForDamage)
{
    PlayTwice();
    {
        const FullDisk full;
        EXPECT_THROW(Restart(), std::runtime_error);
    }
    Restart();
    EXPECT_EQ(Prefs().GetInt("tacos"), 2);
}

TEST_F(PrefsTest, AFolderInUseOrUnwritableIsRefused)
{
    EXPECT_THROW(Platform(Config{.dataFolder = folder}, Simulation{clock}), std::runtime_error);
    EXPECT_THROW(Platform(Config{.dataFolder = folder / "lock/below"}, Simulation{clock}), std::runtime_error);
    EXPECT_FALSE(Prefs().HasKey("anything")) << "the first game is still the current one";
}

} // namespace
} // namespace zanto::platform
