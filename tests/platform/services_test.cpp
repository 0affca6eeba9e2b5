/*
 * Each service is reached through an accessor such as Cloud() or Adverts(), and its answer is
 * collected by a callback. Cloud, advert and sign-in answers are read after Frame(), so a helper
 * makes the request, runs a frame and then looks at the result. Tests write straight into the
 * files under folder to play a damaged copy or another device, then let the service read them
 * again. Time moves through the fixture's clock, and opened links and shown notifications are read
 * from Recorded().
 */
#include "full_disk.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/game_services.h"
#include "platform/links.h"
#include "platform_test.h"

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

namespace fs = std::filesystem;

class CloudStoreTest : public PlatformTest {
protected:
    CloudStoreTest() { Cloud().Follow({"game"}); }

    // The answer must come with the frame, not inside the call, so result is checked to be still
    // empty in between. If the frame brings no answer either, value() throws and the test fails
    // instead of going on with an invented result.
    bool Synchronize()
    {
        std::optional<bool> result;
        Cloud().Synchronize([&](bool success) { result = success; });
        EXPECT_FALSE(result) << "answered inside the call";
        Frame();
        return result.value();
    }

    bool Upload(const std::string& text)
    {
        Cloud().SetText("game", text);
        return Synchronize();
    }

    // The copy on disk behind the followed name "game". Tests read and overwrite it behind the
    // store's back.
    fs::path file = folder / "cloud/game.save";
};

TEST_F(CloudStoreTest, ARecordCutShortAnywhereOrOversizedIsDamaged)
{
    ASSERT_TRUE(Upload("tacos$I$12345"));
    const std::string whole = Contents(file);
    // Tries each proper prefix, from the empty file to one byte short of the whole, so even the
    // loss of the last byte has to be noticed.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Overwrite(file, whole.substr(0, length));
        Synchronize();
        EXPECT_EQ(Cloud().Get("game").state, CloudRecord::State::Damaged) << length;
    }
    Overwrite(file, std::string(CloudStore::LargestRecord + 1, 'x'));
    Synchronize();
    EXPECT_EQ(Cloud().Get("game").state, CloudRecord::State::Damaged);

    // Putting the same bytes back must bring the text back, which shows that Damaged describes the
    // last read and does not stick.
    Overwrite(file, whole);
    Synchronize();
    EXPECT_EQ(Cloud().Get("game").text, "tacos$I$12345");
}

TEST_F(CloudStoreTest, AFailedWriteLeavesTheEarlierCopyWhole)
{
    ASSERT_TRUE(Upload("earlier"));
    {
        // Lives only for this block, so the synchronization after it can write again.
        const FullDisk full;
        EXPECT_FALSE(Upload("later"));
    }
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Cloud().Get("game").text, "earlier");
    // A default-constructed iterator marks the end, so the distance counts the directory's
    // entries. Only game.save itself may be there.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << "a draft was left behind";
}

TEST_F(CloudStoreTest, ACopyThatWasNeverSeenIsNotOverwritten)
{
    // Succeeds with no copy present, so the file written next is one that the store has not seen.
    ASSERT_TRUE(Synchronize());
    Overwrite(file, "from another device");
    // The refused upload still brings in the other device's text. Having seen that copy, the store
    // accepts the same upload on the second try.
    EXPECT_FALSE(Upload("mine"));
    EXPECT_EQ(Cloud().Get("game").text, "from another device");
    EXPECT_TRUE(Upload("mine"));
}

TEST_F(PlatformTest, EveryAdvertEndsAndOnlyAWholeOnePays)
{
    using enum AdEvent;
    std::vector<AdEvent> heard;
    Adverts().OnEvent([&](AdEvent event) {
        if (event == RewardedEarned || event == RewardedClosed || event == RewardedShowFailed)
            heard.push_back(event);
    });
    // Plays a clip for the given seconds and returns the outcomes heard. The second CloseClip()
    // must add no event, which the exact comparisons below would show. The exchange empties heard
    // for the next round.
    const auto watch = [&](float seconds) {
        Adverts().ShowRewardedVideo();
        Adverts().AdvanceClip(seconds);
        Adverts().CloseClip();
        Adverts().CloseClip();
        Frame();
        return std::exchange(heard, {});
    };

    // Before Initialize() the show fails however long one waits, and closing a clip that never ran
    // reports nothing.
    EXPECT_EQ(watch(60), std::vector{RewardedShowFailed});
    Adverts().Initialize("", {AdUnit::RewardedVideo});
    EXPECT_EQ(watch(1), std::vector{RewardedClosed});
    // The reward has to come before the close, since the vectors are compared in order.
    EXPECT_EQ(watch(60), (std::vector{RewardedEarned, RewardedClosed}));
}

TEST_F(PlatformTest, TheAnalyticsLogNeedsConsentAndStaysBounded)
{
    const fs::path log = folder / "analytics.jsonl";
    Analytics().SendEvent("EARLY", {});
    EXPECT_FALSE(fs::exists(log));

    Analytics().StartDataCollection();
    // These events carry a million characters in all. The log may not grow past LargestFile, yet
    // the event sent after them must still be found in it.
    for (int i = 0; i < 100; ++i)
        Analytics().SendEvent("LONG", {{"TEXT", std::string(10000, 'x')}});
    // A raw line break would split the record in two, so it has to be written as a backslash and
    // an n. The byte \xff is not valid UTF-8 and must not cost the event.
    Analytics().SendEvent("LAST", {{"TEXT", "two\nlines \xff"}});
    EXPECT_LE(fs::file_size(log), AnalyticsLog::LargestFile);
    EXPECT_NE(Contents(log).find("two\\nlines"), std::string::npos);

    // Writing to a pipe would wait for a reader.
    fs::remove(log);
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    // Runs on a thread of its own, so that a blocked write shows as a timeout and does not hang
    // the test.
    auto sent = std::async(std::launch::async, [] { Analytics().SendEvent("PIPED", {}); });
    int reader = -1;
    if (sent.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the log waits on a pipe";
        // Opening the reading end releases a blocked writer; without it get() below would never
        // return. It stays open until the writer is done. When no timeout occurred, reader is
        // still -1 and close() merely fails.
        reader = open(log.c_str(), O_RDONLY | O_NONBLOCK);
    }
    sent.get();
    close(reader);
}

TEST_F(PlatformTest, TheProfileKeepsTheBestAndSurvivesDamage)
{
    // Restarts before signing in, so that what is read afterwards comes from the saved profile and
    // not from memory.
    const auto signIn = [&] {
        Restart();
        GameServices().Authenticate();
        Frame();
    };
    signIn();
    // The best score stands in the middle, so keeping the first or the last one would not pass.
    for (const int score : {5, 9, 2})
        GameServices().ReportScore("rolls", score, [](bool) {});
    GameServices().ReportProgress("guacamole", 100, [](bool) {});
    signIn();
    EXPECT_EQ(GameServices().BestScore("rolls"), 9);
    EXPECT_TRUE(GameServices().IsCompleted("guacamole"));

    // Breaks off inside an array. Signing in must still work, with the unreadable file kept under
    // a new name.
    Overwrite(folder / "profile.json", R"({"achievements": [3)");
    signIn();
    EXPECT_TRUE(GameServices().IsAuthenticated());
    EXPECT_TRUE(fs::exists(folder / "profile.json.damaged-1"));
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened)
{
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "https://a.example/ b",
                                "https://a.example/\n", "https://a.example/?x=1"})
        Links().Open(address);
    EXPECT_EQ(platform->Recorded().openedLinks, std::vector<std::string>{"https://a.example/?x=1"});
}

TEST_F(PlatformTest, NotificationsShowOnceAtTheirTimeEvenAfterASleep)
{
    // Joins the ids of all the notifications shown so far, so one shown twice would appear twice.
    const auto shownAfterPoll = [&] {
        platform->PollInBackground();
        std::string ids;
        for (const Notification& shown : platform->Recorded().notifications)
            ids += shown.id;
        return ids;
    };
    // Scheduled latest first, so the order "ab" below has to come from the times and not from the
    // order of the calls.
    for (const auto& [id, seconds] : {std::pair{"c", 900}, {"b", 600}, {"a", 60}})
        Notifications().Schedule({.id = id, .seconds = seconds}, [](const std::string&) {});

    clock.Advance(59);
    EXPECT_EQ(shownAfterPoll(), "");
    // 59 + 600 = 659 seconds have passed, which is beyond a at 60 and b at 600 but short of c at
    // 900. After CancelAll() the time passes 900 as well, and c must stay away.
    clock.Sleep(600);
    EXPECT_EQ(shownAfterPoll(), "ab");
    Notifications().CancelAll();
    clock.Advance(600);
    EXPECT_EQ(shownAfterPoll(), "ab");
}

} // namespace
} // namespace zanto::platform
