// BAD_DATA_STRIDE=N damages only every Nth key, and BAD_DATA_ROUNDS is how many fuzzed save strings are restored.
#include "../platform/full_disk.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "damage.h"
#include "economy/city/city_builder.h"
#include "services/cloud/backup_record.h"
#include "whole_test.h"

#include <fstream>

namespace zanto {
namespace {

namespace fs = std::filesystem;

// Each instance pairs one save with one kind of damage and goes through the keys of that save
// itself, so a single test covers many starts.
class DamagedKeyTest : public WholeTest, public testing::WithParamInterface<std::tuple<std::string, Damage>> { };

TEST_P(DamagedKeyTest, TheGameStartsAndPlays)
{
    const auto& [save, damage] = GetParam();
    LoadSave(save);
    // Taken before anything is damaged. The loop below uses emplace, which adds a 0 only where the
    // key is missing and so leaves the save's own values alone.
    platform::PrefTable sound = Stored();
    using namespace SaveKey;
    // What only some games ever store.
    for (const Name key : {VHRelic, TalismanPinataCooldown, AutoTapTicks, AutoTapCooldown, AutoTapStatus, TierSum,
                           IAPsSum, LoyaltyEnabled, HasRated, GMUserPermission, PerksBoughtThisRun, RootPaidOnArrival})
        sound.emplace(key, 0);
    const int restaurants = std::get<int>(sound.at(RestaurantCount));
    const int stride = Setting("BAD_DATA_STRIDE", 1);
    int count = 0;
    // With a stride of 3 the keys at positions 0, 3 and 6 are damaged, and so on; with 1, all of
    // them are.
    for (const auto& [key, value] : sound) {
        if (count++ % stride != 0)
            continue;
        // A fresh copy for each key, so that damages do not add up and a failure belongs to the
        // key printed.
        platform::PrefTable damaged = sound;
        Inflict(damage, damaged, key);
        Store(damaged);
        fmt::print(stderr, "{} ", key); // a crash would name none
        EXPECT_TRUE(Plays()) << key;
        EXPECT_EQ(CityBuilder::Instance->m_RestaurantCount, restaurants) << key << " has cost the player his city";
        game.Crash(-game.Elapsed()); // every start is at the same date
    }
}

INSTANTIATE_TEST_SUITE_P(BadData, DamagedKeyTest,
                         testing::Combine(testing::Values("mid", "late"), testing::ValuesIn(Damages)),
                         [](const auto& info) {
                             // Joined by an underscore because GoogleTest takes only letters,
                             // digits and underscores in these names.
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

class BadDataTest : public WholeTest {
protected:
    // Cuts, repeats and overwrites a few stretches, mostly with what has a meaning in a save string.
    std::string Fuzzed(std::string text)
    {
        constexpr std::array Tokens{"@",          "$",      "#",   ":",        "-",    "0",  "1",
                                    "3",          "9",      "$S$", "$I$",      "",     "E",  "=",
                                    "2147483647", "1E+308", "NaN", "Infinity", "\xff", "\"", "$F$"};
        // Makes 1, 2, 4, 8, 16 or 32 edits, and stops early once the text is empty, as Below(0)
        // would divide by zero.
        for (int edits = 1 << Below(6); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = Below(text.size());
            // Cases 0 to 3 come up once in 40 each. The other 36 put a token in place of up to two
            // characters: with none replaced it is an insertion, and with the empty token a
            // deletion.
            switch (Below(40)) {
            case 0: text.resize(at); break;
            case 1: text.insert(at, text.substr(Below(text.size()), Below(200))); break;
            case 2: text.erase(at, Below(200)); break;
            case 3: text[at] = char(Below(256)); break;
            default: text.replace(at, Below(3), Tokens[Below(Tokens.size())]);
            }
        }
        return text;
    }

    // Gives 0 to limit - 1; limit must not be 0.
    std::size_t Below(std::size_t limit) { return m_Random() % limit; }

    static std::string Contents(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
    std::mt19937 m_Random{1};
};

// Takes six bits at a time out of a window of two bytes, with zeros past the end. For "M", which
// is 77, the first step gives 19 or T and the second, shifted by 4, gives 16 or Q; two signs of
// padding make it "TQ==".
std::string Base64(std::string_view text)
{
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t bit = 0; bit < text.size() * 8; bit += 6) {
        const auto byte = [&](std::size_t at) { return at < text.size() ? std::uint8_t(text[at]) : 0; };
        encoded += Digits[(byte(bit / 8) << 8 | byte(bit / 8 + 1)) >> (10 - bit % 8) & 63];
    }
    return encoded.append((4 - encoded.size() % 4) % 4, '=');
}

TEST_F(BadDataTest, AFuzzedSaveStringOrBackupIsRefusedOrPlays)
{
    Boot("late");
    const platform::PrefTable device = Stored();
    const std::string sound = SaveDataManager::Instance->GetGameSaveStr();
    const std::string backup = fmt::format(R"({{"ZantoTaco_GameSave": "{}"}})", Base64(sound));
    // Shows that the undamaged backup is read back whole. Otherwise the fuzzed ones might be
    // refused for a fault in this test's own encoding.
    ASSERT_EQ(ReadBackupRecord(backup), sound);

    // Only strings that ReadData accepts are counted, so the rounds are restored games and not
    // attempts.
    for (int restored = 0, rounds = Setting("BAD_DATA_ROUNDS", 60); restored < rounds;) {
        const std::string text = Below(2) ? Fuzzed(sound) : ReadBackupRecord(Fuzzed(backup));
        if (!ReadedData().ReadData(text))
            continue;
        ++restored;
        // Puts the same device state back first, so that nothing from the previous round remains
        // beside the pending save.
        Store(device);
        game.Set(SaveKey::PendingSave, text);
        EXPECT_TRUE(Plays()) << text;
    }
}

TEST_F(BadDataTest, ADatabaseCutShortAnywhereNeverCostsTheGameOrItsGoodCopy)
{
    Boot("late");
    const int restaurants = CityBuilder::Instance->m_RestaurantCount;
    game.Restart();
    const fs::path file = game.Options().dataDir / "prefs.db";

    // Half pages: a cut between two pages is the one that looks most like a whole file.
    for (std::uintmax_t length = 0; length < fs::file_size(file); length += 2048) {
        fs::resize_file(file, length);
        EXPECT_TRUE(Plays()) << length;
        EXPECT_EQ(CityBuilder::Instance->m_RestaurantCount, restaurants) << length;
        game.Restart();
    }

    // The last case is no file at all, where the city must still come back.
    fs::remove(file);
    Boot();
    EXPECT_EQ(CityBuilder::Instance->m_RestaurantCount, restaurants);
}

TEST_F(BadDataTest, OnAFullDiskTheGamePlaysOnAndCatchesUpWhenThereIsRoom)
{
    Boot("mid");
    const fs::path goodCopy = game.Options().dataDir / "prefs.good.db";
    const std::string good = Contents(goodCopy);
    // Declared outside the block so that the result is checked only when the disk has room again.
    testing::AssertionResult played = testing::AssertionFailure();
    {
        const platform::FullDisk full;
        GameData::Instance->DebugAddPremiumCoins(1000);
        game.Background(60);
        played = Plays();
    }
    EXPECT_TRUE(played);
    EXPECT_NE(platform::Prefs().Trouble(), "");
    EXPECT_TRUE(Contents(goodCopy) == good);

    const int coins = GameData::Instance->m_PremiumCoinAmout;
    // The game gets two seconds with room on the disk. The coins must be stored by then, as the
    // crash follows at once.
    game.Wait(2);
    game.Crash();
    Boot();
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, coins);
}

} // namespace
} // namespace zanto
