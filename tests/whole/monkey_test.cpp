// MONKEY_MINUTES is the game time played from each start and seed, MONKEY_SEED the first seed and MONKEY_SEEDS how many
// are played. With MONKEY_SHOTS=DIR a fault leaves a picture there, and MONKEY_LOG=1 prints each move among the game's
// log.
#include "damage.h"
#include "whole_test.h"

namespace zanto {
namespace {

auto Seeds()
{
    const int first = Setting("MONKEY_SEED", 1);
    return testing::Range(first, first + Setting("MONKEY_SEEDS", 1));
}

class MonkeyTest : public WholeTest, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    // Some damage shows only when the value is used.
    void LoadDamagedSave(unsigned seed)
    {
        std::mt19937 random(seed);
        LoadSave(seed % 2 ? "late" : "mid");
        platform::PrefTable values = Stored();
        for (const auto& [key, value] : Stored()) {
            if (random() % 5 == 0 && !key.starts_with("V2_TUTO"))
                Inflict(Damages[random() % std::size(Damages)], values, key);
        }
        Store(values);
    }
};

TEST_P(MonkeyTest, NeverBreaksTheGameOrGetsItStuck)
{
    const auto& [start, seed] = GetParam();
    if (Setting("MONKEY_LOG", 0))
        Log::SetLevel(Log::Level::Info);
    game.Options().seed = unsigned(seed);
    if (start == "damaged")
        LoadDamagedSave(unsigned(seed));
    else if (start != "new")
        LoadSave(start);

    harness::Monkey monkey(game, unsigned(seed));
    const std::string fault = monkey.Play(60.0 * Setting("MONKEY_MINUTES", 4));
    EXPECT_TRUE(fault.empty()) << fault;
    if (const char* folder = std::getenv("MONKEY_SHOTS"); folder && !fault.empty())
        game.Shot(fmt::format("{}/{}-{}.png", folder, start, seed));
}

// The tour's game can afford everything, so it reaches what the played games must save up for.
INSTANTIATE_TEST_SUITE_P(Whole, MonkeyTest,
                         testing::Combine(testing::Values("new", "early", "mid", "late", "tour", "damaged"), Seeds()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

} // namespace
} // namespace zanto
