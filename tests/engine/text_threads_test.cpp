#include "engine/display/raster_workers.h"
#include "engine/sandbox.h"
#include "engine/text/text_block.h"

#include <glib.h>

#include <map>
#include <random>

namespace zanto {
namespace {

using TextThreadsTest = Sandbox;

// Rounds of thirty texts each: without the font lock, runs crashed between the fifth round and the fortieth.
constexpr int Rounds = 100;

// A few words from one script, or from the accented Latin letters.
std::string AnyText(std::mt19937& random)
{
    static constexpr std::pair<gunichar, gunichar> Scripts[] = {{0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0x3041, 0x3096},
                                                                {0x30A1, 0x30FA}, {'a', 'z'},       {0xC0, 0xFF}};
    const auto [low, high] = Scripts[random() % std::size(Scripts)];
    std::string text;
    for (int count = 1 + static_cast<int>(random() % 30); count > 0; --count) {
        char bytes[6];
        text.append(bytes, std::size_t(g_unichar_to_utf8(low + random() % (high - low + 1), bytes)));
        if (random() % 6 == 0)
            text += ' ';
    }
    return text;
}

// The game's faces outnumber the font files that are kept open, so laying out one text can close a file that a
// worker is tracing another's glyphs from. Without the font lock this crashed, sooner or later.
TEST_F(TextThreadsTest, WorkersTraceGlyphsWhileTextsAreLaidOutInEveryFace)
{
    Load();
    std::mt19937 random(7);
    RasterWorkers workers;
    // Every region's face, in every language's breaks and glyph forms.
    const char* regions[] = {"JP", "KR", "SC", "TC", "HK"};
    const char* languages[] = {"en", "ja", "ko", "zh-cn", "zh-tw"};
    // The texts asked for that have not come back. A text that this thread helped with while a worker was busy with it
    // comes back twice.
    std::map<const TextBlock*, int> waiting;
    int asked = 0;
    const auto take = [&](std::chrono::steady_clock::duration wait) {
        auto job = workers.Take(std::chrono::steady_clock::now() + wait);
        if (job && waiting.contains(job->text.get()) && --waiting[job->text.get()] == 0)
            waiting.erase(job->text.get());
        return job.has_value();
    };
    for (int round = 0; round < Rounds; ++round) {
        std::vector<std::shared_ptr<const TextBlock>> blocks;
        for (int made = 0; made < 30; ++made) {
            const char* region = regions[random() % std::size(regions)];
            const char* language = languages[random() % std::size(languages)];
            const TextStyle style{.size = static_cast<float>(8 + random() % 40),
                                  .weight = random() % 2 ? Weight::Reading : Weight::Title,
                                  .outline = static_cast<float>(random() % 3),
                                  .font = {fmt::format("Dosis,Noto Sans CJK {}", region), language}};
            blocks.push_back(TextBlock::Share({AnyText(random), style, {static_cast<float>(random() % 300), 0}}));
            if (blocks.back()->RasterisesOffThread()) {
                ++asked;
                ++waiting[blocks.back().get()];
                workers.Add({.drawing = nullptr,
                             .ink = Ink::Plain,
                             .level = static_cast<int>(random() % 3),
                             .pixelsPerUnit = 1.0f + static_cast<float>(random() % 3),
                             .text = blocks.back()},
                            random() % 2 == 0);
            }
        }
        // Meanwhile this thread takes a share of the texts, as it does when a frame waits for them.
        for (int frame = 0; frame < 60; ++frame) {
            workers.HelpWithText();
            take(std::chrono::microseconds(200));
        }
        blocks.clear();
        // Every text that was asked for comes back; the deadline only keeps a lost one from hanging the test.
        while (!waiting.empty() && take(std::chrono::seconds(30))) { }
        ASSERT_TRUE(waiting.empty()) << waiting.size() << " texts never came back in round " << round;
    }
    EXPECT_GT(asked, Rounds * 10);
}

} // namespace
} // namespace zanto
