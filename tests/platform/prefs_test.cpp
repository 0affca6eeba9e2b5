/*
 * Puts the preference store through restarts, crashes, kills, damaged files, full disks, missing
 * folders and refused permissions, and checks what a later start reads and which files are left.
 * Tests change values through Prefs(), commit them with Frame() and read them back from the disk
 * after Restart(). Play also moves the simulated clock, for work that is tried again after a time.
 * Where a kill or a file's permissions matter, the store runs in a forked child, which answers
 * through its exit status or through the save itself.
 */
#include "platform/prefs.h"

#include "full_disk.h"
#include "platform_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zanto::platform {
namespace {

namespace fs = std::filesystem;

// The system's own file layer, watched: which thread writes the save's database file, and whether the writes of
// another thread are synced after them.
class WatchedFiles {
public:
    // Registers a copy of the default file layer as the new default, with only its open replaced.
    // A database that is already open keeps the layer it was opened with, so the platform must be
    // restarted after this object is made.
    WatchedFiles() : m_Real(sqlite3_vfs_find(nullptr))
    {
        s_Watched = this;
        m_Vfs = *m_Real;
        m_Vfs.zName = "watched";
        // SQLite sets aside this many bytes for a file and the real open fills them, so the size
        // must be the real layer's.
        m_Vfs.szOsFile = m_Real->szOsFile;
        m_Vfs.xOpen = &Open;
        sqlite3_vfs_register(&m_Vfs, 1);
    }
    ~WatchedFiles()
    {
        // The real layer is the default again before the copy goes. Databases opened through the
        // copy must be closed by then, since their files still point to the methods kept in this
        // object.
        sqlite3_vfs_register(m_Real, 1);
        sqlite3_vfs_unregister(&m_Vfs);
        s_Watched = nullptr;
    }
    WatchedFiles(const WatchedFiles&) = delete;
    WatchedFiles& operator=(const WatchedFiles&) = delete;

    void Reset()
    {
        writesByTheGame = writesByOthers = 0;
        syncedAfterOthers = false;
    }

    // These are atomic because the log's thread changes them while the test's thread resets and
    // reads them.
    std::atomic<int> writesByTheGame = 0;
    std::atomic<int> writesByOthers = 0;
    std::atomic<bool> syncedAfterOthers = false;

private:
    // The watched file is the real one, with its methods swapped for a copy that watches writes and syncs.
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        WatchedFiles& self = *s_Watched;
        const int result = self.m_Real->xOpen(self.m_Real, name, file, flags, outFlags);
        // Only main database files are watched. The log is opened with other flags and keeps its
        // real methods, so a frame's commit into the log is not counted.
        if (result == SQLITE_OK && file->pMethods && (flags & SQLITE_OPEN_MAIN_DB)) {
            if (!self.m_RealMethods) {
                self.m_RealMethods = file->pMethods;
                self.m_Methods = *file->pMethods;
                self.m_Methods.xWrite = &Write;
                self.m_Methods.xSync = &Sync;
            }
            // Write and Sync pass everything on to the one table remembered above, so a file that
            // came with another table is left alone.
            if (file->pMethods == self.m_RealMethods)
                file->pMethods = &self.m_Methods;
        }
        return result;
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    {
        WatchedFiles& self = *s_Watched;
        if (std::this_thread::get_id() == self.m_Game) {
            ++self.writesByTheGame;
        } else {
            ++self.writesByOthers;
            // Each new write takes back the earlier sync: write, sync, write leaves this false,
            // and only another successful sync makes it true. At the end it therefore speaks for
            // the last write too.
            self.syncedAfterOthers = false;
        }
        return self.m_RealMethods->xWrite(file, data, amount, offset);
    }
    static int Sync(sqlite3_file* file, int flags)
    {
        WatchedFiles& self = *s_Watched;
        const int result = self.m_RealMethods->xSync(file, flags);
        if (result == SQLITE_OK && std::this_thread::get_id() != self.m_Game && self.writesByOthers > 0)
            self.syncedAfterOthers = true;
        return result;
    }

    // SQLite calls plain functions that get no WatchedFiles, so they find it here, and only one
    // may exist at a time.
    static inline WatchedFiles* s_Watched = nullptr;
    sqlite3_vfs* m_Real;
    sqlite3_vfs m_Vfs{};
    const sqlite3_io_methods* m_RealMethods = nullptr;
    sqlite3_io_methods m_Methods{};
    // The thread that makes this object counts as the game, so it must be the one that runs the
    // frames.
    std::thread::id m_Game = std::this_thread::get_id();
};

class PrefsTest : public PlatformTest {
protected:
    // Leaves a closed save with 2 tacos, whose good copy has 1.
    void PlayTwice()
    {
        for (const int tacos : {1, 2}) {
            // The second start finds a save with 1 taco, and that is what the good copy keeps. The
            // 2 set after it reach only prefs.db.
            Restart();
            Prefs().SetInt("tacos", tacos);
            // Makes the file several pages long, so that damage at byte 4096 still falls inside
            // it.
            Prefs().SetString("padding", std::string(20000, 'x'));
            Frame();
        }
        platform.reset();
    }

    // Runs the body in a child that permissions hold for, since they do not hold for root.
    void AsOrdinaryUser(const std::function<void()>& body, const fs::path& leftToRoot = {})
    {
        // The store is closed before the fork, so the child inherits neither an open database nor
        // a held lock and can start its own.
        platform.reset();
        const pid_t child = fork();
        if (child == 0) {
            constexpr uid_t Nobody = 65534;
            if (geteuid() == 0) {
                for (const auto& file : fs::recursive_directory_iterator(folder)) {
                    if (file.path() != leftToRoot)
                        lchown(file.path().c_str(), Nobody, Nobody);
                }
                chown(folder.c_str(), Nobody, Nobody);
                // The group goes first, since a process that has given up root may no longer
                // change it. The files are handed over before that for the same reason.
                if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
                    _exit(2);
            }
            body();
            // _exit runs no destructors, so the platform is closed by hand. The parent cannot see
            // checks that failed in the child, so they travel as exit status 1.
            platform.reset();
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ordinary user's part failed";
    }

    void Sql(const fs::path& file, const char* statements)
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, statements, nullptr, nullptr, nullptr), SQLITE_OK) << statements;
        sqlite3_close(database);
    }

    void ExpectToSave()
    {
        Restart();
        // Adding one to what the save holds makes sure that an old value cannot pass for the new
        // one after the restart.
        Prefs().SetInt("tacos", Prefs().GetInt("tacos") + 1);
        const int tacos = Prefs().GetInt("tacos");
        Frame();
        EXPECT_EQ(Prefs().Trouble(), "");
        Restart();
        EXPECT_EQ(Prefs().GetInt("tacos"), tacos);
    }

    void Play(double seconds, int framesPerSecond = 60)
    {
        // Play(1) is 60 frames of a 60th of a second each, and Play(1, 30) covers the same
        // simulated second in 30 frames.
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            clock.Advance(1.0 / framesPerSecond);
            Frame();
        }
    }

    std::set<fs::path> Files() const
    {
        std::set<fs::path> files;
        for (const auto& file : fs::directory_iterator(folder))
            files.insert(file.path().filename());
        return files;
    }
};

TEST_F(PrefsTest, ValuesComeBackWithTheirTypes)
{
    Prefs().SetInt("int", -7);
    // A float without a fraction must come back as a float, and digits in a text as a text: GetInt
    // on "012" gives the fallback -1, not 12. The quotes in a key and a value must not end an SQL
    // statement early.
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

    // Both changes fall into one frame and must keep their order, or the new value would be
    // deleted with the old ones.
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

// A power cut loses what the disk has not been given. The frame's commit does not wait for it: the log's own thread
// brings each commit to the disk within about a second, also after the folder was removed and written back, and after a
// full disk made room again.
TEST_F(PrefsTest, EveryCommitReachesTheDiskWithinASecond)
{
    using namespace std::chrono_literals;
    constexpr auto Patience = 10s;
    Prefs().SetInt("tacos", 1);
    Frame();
    EXPECT_TRUE(Prefs().WaitUntilOnDisk(Patience));
    // These 98 commits follow each other without a pause, and the wait must cover the last of them
    // too.
    for (int tacos = 2; tacos < 100; ++tacos) {
        Prefs().SetInt("tacos", tacos);
        Frame();
    }
    EXPECT_TRUE(Prefs().WaitUntilOnDisk(Patience)) << "commits close together";

    fs::remove_all(folder);
    Play(1);
    // The log's return shows that the store was written back, so the wait below is about the new
    // files and not the removed ones.
    ASSERT_TRUE(fs::exists(folder / "prefs.db-wal"));
    EXPECT_TRUE(Prefs().WaitUntilOnDisk(Patience)) << "the folder written back";

    Prefs().SetInt("tacos", 100);
    {
        const FullDisk full;
        Frame();
        // The trouble is checked while the disk is still full. Room comes back at the closing
        // brace, and the simulated second after it gives the store time to try again.
        ASSERT_NE(Prefs().Trouble(), "");
    }
    Play(1);
    ASSERT_EQ(Prefs().Trouble(), "");
    EXPECT_TRUE(Prefs().WaitUntilOnDisk(Patience)) << "after a full disk";
}

// Folding the log back into the database file cost the commit that did it tens of milliseconds, which no frame can
// spare: the log's own thread does it once the log has grown, and syncs what it wrote, while no frame's commit writes
// the database file itself.
TEST_F(PrefsTest, TheLogIsFoldedIntoTheSaveBesideTheGameAndNeverInAFrame)
{
    using namespace std::chrono_literals;
    WatchedFiles watched;
    Restart();
    for (int key = 0; key < 400; ++key)
        Prefs().SetInt(fmt::format("key {}", key), key);
    Frame();
    ASSERT_TRUE(Prefs().WaitUntilOnDisk(10s));
    // The restart and the first 400 keys may write the database file, so counting begins once they
    // are on the disk.
    watched.Reset();

    const auto logSize = [this] { return fs::file_size(folder / "prefs.db-wal"); };
    std::uintmax_t largestLog = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        // Frame 100 writes the keys 300 to 304, since 700 % 400 is 300. Steps of 7 spread the
        // changes over the whole table, so the log takes in many different pages.
        for (int key = 0; key < 5; ++key)
            Prefs().SetInt(fmt::format("key {}", frame * 7 % 400 + key), frame);
        Frame();
        largestLog = std::max(largestLog, logSize());
        // Every 1000 frames the log's thread gets time to catch up. Without these pauses the
        // frames could outrun it, and a commit would have to fold the log in itself.
        if (frame % 1000 == 999) {
            ASSERT_TRUE(Prefs().WaitUntilOnDisk(10s));
        }
    }
    EXPECT_EQ(watched.writesByTheGame, 0) << "a frame's commit wrote the database file";
    ASSERT_TRUE(Prefs().WaitUntilOnDisk(10s));
    EXPECT_GT(watched.writesByOthers, 0) << "the log was never folded in";
    EXPECT_TRUE(watched.syncedAfterOthers) << "what was folded in is not on the disk";

    // Many times faster than real time, a commit is always under way beside the thread's fold, which then never takes
    // the whole log: the commit folds it in itself before the log grows without bound.
    for (int frame = 0; frame < 8000; ++frame) {
        Prefs().SetInt(fmt::format("key {}", frame * 7 % 400), frame);
        Frame();
        largestLog = std::max(largestLog, logSize());
    }
    EXPECT_LT(largestLog, 17u << 20) << "the log grows without bound";

    const PrefTable played = Prefs().All();
    Restart();
    EXPECT_EQ(Prefs().All(), played);
    platform.reset();
    EXPECT_FALSE(fs::exists(folder / "prefs.db-wal")) << "the close folds the whole log in";
}

TEST_F(PrefsTest, AKilledProcessNeverKeepsHalfAFrame)
{
    // The child closes its end of the pipe after its first frame, which ends the parent's read
    // with 0 bytes. For that the parent must first close its own copy of the writing end, or the
    // read would wait forever.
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
        // The delay grows from 0 to 4900 microseconds over the eight rounds, so the kill falls at
        // different points of a frame.
        usleep(round * 700);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Restart();
        // Each round commits at least one frame before the kill, so after round 0 at least 1 is
        // paid and after round 7 at least 8. Equal numbers show that both changes of a frame
        // arrive together or not at all.
        EXPECT_GT(Prefs().GetInt("paid"), round);
        EXPECT_EQ(Prefs().GetInt("paid"), Prefs().GetInt("received"));
    }
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged-1"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver)
{
    // The file is emptied, replaced, cut inside its header, cut in half and overwritten in the
    // middle. The last two leave the header whole, so a look at the header alone would not find
    // them.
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
        // Files set aside earlier stay, so the number rises with each case, from damaged-1 to
        // damaged-5.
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

TEST_F(PrefsTest, AStoreThatHoldsNoGameGivesWayToTheGoodCopy)
{
    // Both spoiled stores are sound databases, one empty and one with a single foreign row, so
    // only what they hold can give them away.
    const char* spoils[] = {"DELETE FROM prefs", "DELETE FROM prefs; INSERT INTO prefs VALUES('not the game''s', 1)"};
    int count = 0;
    for (const char* spoil : spoils) {
        Prefs().SetString("CreatedData", "DONE");
        Prefs().SetInt("tacos", 3);
        Frame();
        // This start brings the 3 tacos into the good copy, before the save is spoiled below.
        Restart();
        platform.reset();
        Sql(folder / "prefs.db", spoil);

        // The second start shows that the recovery lasts and that the good copy was not
        // overwritten with the spoiled store.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(Prefs().GetInt("tacos"), 3) << spoil << ", start " << start;
            Frame();
        }
        EXPECT_TRUE(fs::exists(folder / ("prefs.db.damaged-" + std::to_string(++count)))) << spoil;
    }

    // A game that has only begun is a game.
    Prefs().DeleteAll();
    Prefs().SetInt("V2_VERSION", 2);
    Frame();
    Restart();
    EXPECT_EQ(Prefs().All(), (PrefTable{{"V2_VERSION", 2}}));
}

TEST_F(PrefsTest, ARefusedStartLeavesNothingThatKeepsTheNextFromSaving)
{
    Prefs().SetInt("tacos", 1);
    Frame();
    AsOrdinaryUser([this] {
        const std::set<fs::path> before = Files();
        fs::permissions(folder / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_THROW(Restart(), std::runtime_error);
        // A refused start must clear away whatever it made before it failed, or a leftover file
        // could get in the way of the next one.
        EXPECT_EQ(Files(), before);

        fs::permissions(folder / "prefs.db", fs::perms::owner_write, fs::perm_options::add);
        ExpectToSave();
    });
}

TEST_F(PrefsTest, ReadOnlyFilesOfThePlayersOwnAreMendedOrTheStartIsRefused)
{
    Prefs().SetInt("tacos", 1);
    Frame();
    const fs::path shared = folder / "prefs.db-shm";
    // As an earlier version did, the save is read while it is read-only.
    AsOrdinaryUser([&] {
        const fs::path file = folder / "prefs.db";
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
        Sql(file, "SELECT count(*) FROM prefs");
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        // Reading the read-only save leaves a shared memory file with the same permissions, which
        // stays read-only after the save itself is writable again. This makes sure that there is
        // something to mend.
        EXPECT_NE(access(shared.c_str(), W_OK), 0) << "nothing to mend";
    });
    // Only root can leave a file to root. `leftToRoot` keeps it from being handed over with the
    // rest, and an ordinary user cannot change the permissions of another's file.
    if (geteuid() == 0) {
        chown(shared.c_str(), 0, 0);
        AsOrdinaryUser([&] { EXPECT_THROW(Restart(), std::runtime_error) << "another's file cannot be mended"; },
                       shared);
    }
    // A copy or a backup tool may leave the game's own lock read-only.
    AsOrdinaryUser([&] {
        fs::permissions(folder / "lock", fs::perms::owner_read);
        ExpectToSave();
    });
}

TEST_F(PrefsTest, AGoodCopyIsOnlyWrittenWhereItCanBeReadBackAndItsDraftsAreCleared)
{
    Prefs().SetInt("tacos", 1);
    Frame();
    Restart();
    Prefs().SetInt("tacos", 2);
    // One byte more than 64 MiB is too much for the good copy, so the next start leaves the
    // earlier one in place, which is under 1 MiB and has 1 taco.
    Prefs().SetString("padding", std::string((64 << 20) + 1, 'x'));
    Frame();
    Overwrite(folder / "prefs.good.db.draft-Ab12Cd", "left by a kill");
    Restart();
    EXPECT_FALSE(fs::exists(folder / "prefs.good.db.draft-Ab12Cd"));
    EXPECT_LT(fs::file_size(folder / "prefs.good.db"), 1 << 20);

    platform.reset();
    // With the save damaged, the start has to read the good copy, which shows that it can be used.
    Overwrite(folder / "prefs.db", "damaged");
    Restart();
    EXPECT_EQ(Prefs().GetInt("tacos"), 1);
}

TEST_F(PrefsTest, AFullDiskIsReportedAndTheChangesWaitForRoom)
{
    Prefs().SetInt("tacos", 5);
    {
        const FullDisk full;
        Frame();
    }
    EXPECT_NE(Prefs().Trouble(), "");

    // Nothing is changed here, so it is the frame that failed which is tried again and saved.
    Play(1);
    EXPECT_EQ(Prefs().Trouble(), "");
    Restart();
    EXPECT_EQ(Prefs().GetInt("tacos"), 5);
}

TEST_F(PrefsTest, AFullDiskAtTheStartIsNotTakenForDamage)
{
    PlayTwice();
    const std::set<fs::path> before = Files();
    {
        const FullDisk full;
        EXPECT_THROW(Restart(), std::runtime_error);
    }
    EXPECT_EQ(Files(), before) << "the refused start left files behind";
    Restart();
    // Had the full disk been taken for damage, the good copy with its 1 taco would have replaced
    // the save.
    EXPECT_EQ(Prefs().GetInt("tacos"), 2);
}

TEST_F(PrefsTest, AFolderRemovedWhileTheGameRunsIsWrittenBackWhereItCanBeMadeAgain)
{
    Prefs().SetInt("tacos", 5);
    Prefs().SetString("padding", std::string(20000, 'x'));
    Frame();
    fs::remove_all(folder);
    Play(1, 30);
    EXPECT_EQ(Prefs().Trouble(), "");
    EXPECT_TRUE(fs::exists(folder / "prefs.db")) << "a second without changes did not write the game back";
    // A second platform on this folder must be refused, which shows that the folder came back with
    // a lock that is held.
    EXPECT_THROW(Platform(Config{.dataFolder = folder}, Simulation{clock}), std::runtime_error) << "the lock is gone";

    // Until the folder can be made, the game says why it is not saved, and tries again every second.
    fs::remove_all(folder);
    // While a plain file has the folder's name, the folder cannot be made, so every attempt fails
    // until the file is removed.
    Overwrite(folder, "a file in the folder's place");
    Prefs().SetInt("tacos", 6);
    Play(1);
    EXPECT_THAT(Prefs().Trouble(), testing::HasSubstr("removed"));
    fs::remove(folder);
    Play(1);
    EXPECT_EQ(Prefs().Trouble(), "");
    Restart();
    // The old padding is back beside the new 6, so the whole game is written into the new folder
    // and not just the latest change.
    EXPECT_EQ(Prefs().GetInt("tacos"), 6);
    EXPECT_EQ(Prefs().GetString("padding").size(), 20000u);
    EXPECT_TRUE(fs::exists(folder / "prefs.good.db"));

    // A save that another file has replaced is not the game's to write over.
    Frame();
    // Overwriting alone would change the file that the store has open. Removing it first puts a
    // different file under the same name.
    fs::remove(folder / "prefs.db");
    Overwrite(folder / "prefs.db", "put here by hand");
    Prefs().SetInt("tacos", 7);
    Prefs().Flush();
    EXPECT_THAT(Prefs().Trouble(), testing::HasSubstr("replaced"));
    EXPECT_EQ(Contents(folder / "prefs.db"), "put here by hand");
}

TEST_F(PrefsTest, AFolderInUseOrUnwritableIsRefused)
{
    // The fixture's own platform holds this folder. The next one lies below the lock, which is a
    // file, so it cannot be made.
    EXPECT_THROW(Platform(Config{.dataFolder = folder}, Simulation{clock}), std::runtime_error);
    EXPECT_THROW(Platform(Config{.dataFolder = folder / "lock/below"}, Simulation{clock}), std::runtime_error);
    EXPECT_FALSE(Prefs().HasKey("anything")) << "the first game is still the current one";
}

} // namespace
} // namespace zanto::platform
