/*
 * Walks through the game's screens once for each pairing of a written language with a tour leg,
 * and fails on labels that overflow. SetUp prepares the save, language and screen size, then the
 * leg's own walk function drives the fixture. Go taps and Look checks; Visit and LookDownList both
 * end in Look.
 */
#include "scene/tour.h"

#include "core/base/taco_base.h"
#include "core/text/languages.h"
#include "core/text/text_files.h"
#include "engine/base/assets.h"
#include "engine/draw/passes.h"

#include <sstream>

namespace zanto {
namespace {

// The first language to choose for each folder of texts.
std::vector<int> WrittenLanguages()
{
    std::vector<int> languages;
    std::set<int> columns;
    for (int language = 0; language < Index(GameLanguages::MAX); ++language) {
        const int column = Index(ToTextColumn(static_cast<GameLanguages>(language)));
        // The column is recorded even when its folder is empty, and of two languages sharing a
        // column only the lower-numbered one is returned.
        if (columns.insert(column).second && !Assets::List(std::string("text/") + TextFolders[column]).empty())
            languages.push_back(language);
    }
    return languages;
}

std::string FolderOf(int language)
{
    return TextFolders[Index(ToTextColumn(static_cast<GameLanguages>(language)))];
}

std::string TestName(const testing::TestParamInfo<Tour::ParamType>& info)
{
    // GoogleTest takes only letters, digits and underscores here, so "zh-tw" with a leg "shop-top"
    // becomes "zh_tw_shop_top".
    std::string name = FolderOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    std::ranges::replace(name, '-', '_');
    return name;
}

ScrollView* FrontmostList()
{
    ScrollView* front = nullptr;
    WalkPasses(Scene::Current(), [&](const Sighting& sighting) {
        // Later matches overwrite earlier ones, so the last touchable list in the walk wins;
        // without one the result stays null.
        if (auto* list = dynamic_cast<ScrollView*>(sighting.node.roles.control); list && sighting.touchable)
            front = list;
    });
    return front;
}

} // namespace

void PrintTo(const TourLeg& leg, std::ostream* out)
{
    *out << leg.name;
}

void Tour::SetUp()
{
    if (const char* size = std::getenv("TOUR_SIZE")) {
        ASSERT_EQ(std::sscanf(size, "%dx%d", &game.Options().width, &game.Options().height), 2);
    }
    LoadSave("tour");
    // With every achievement complete, no banner gets into the pictures.
    for (int id = 0; id <= Index(AchievementType::NO_INGREDIENTS); ++id)
        game.Set(fmt::format("V2_ACHV_{}", id), "90");
    game.Set("V2_Language", std::get<0>(GetParam()));
    // A new game takes the device's language instead.
    const std::string folder = FolderOf(std::get<0>(GetParam()));
    game.Options().locale = folder == "zh-tw" ? "zh_TW" : folder;
}

void Tour::Go(std::string_view buttons)
{
    std::istringstream names{std::string(buttons)};
    for (std::string name; names >> name;)
        Play(fmt::format("await {0}\ntap {0}\nwait 1.1", name));
}

void Tour::Look(const std::string& stop)
{
    for (const std::string& label : game.Overflows()) {
        // A label that overflows at several stops fails only at the first, and the failure does
        // not end the walk.
        if (m_Reported.insert(label).second)
            ADD_FAILURE() << "At " << stop << " this does not fit: " << label;
    }
    if (const char* folder = std::getenv("TOUR_SHOTS")) {
        std::filesystem::create_directories(folder);
        const auto& [language, leg] = GetParam();
        game.Shot(std::filesystem::path(folder) / fmt::format("{}-{}-{}.png", FolderOf(language), leg.name, stop));
    }
}

void Tour::Visit(std::string_view buttons, const std::string& stop)
{
    Go(buttons);
    Look(stop);
}

void Tour::LookDownList(const std::string& stop)
{
    ScrollView* list = FrontmostList();
    ASSERT_NE(list, nullptr) << stop;
    const float window = list->GetNode().Size().y;
    // Moves are at most 0.9 of the window, so neighbouring looks overlap. A window of 500 over
    // content of 1400 gives 900 / 450 = 2 steps, looked at with values 1, 0.5 and 0. Content that
    // fits gets a single look at 1.
    const int steps = static_cast<int>(std::ceil(std::max(list->Content().Size().y - window, 0.0f) / (0.9f * window)));
    for (int step = 0; step <= steps; ++step) {
        list->SetValue(1 - static_cast<float>(step) / static_cast<float>(std::max(steps, 1)));
        game.Wait(0.1);
        Look(fmt::format("{}-{}", stop, step));
    }
}

TEST_P(Tour, EverythingFits)
{
    std::get<1>(GetParam()).walk(*this);
}

// TourLegs() is called twice, so both calls must refer to the same sequence.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Combine(testing::ValuesIn(WrittenLanguages()),
                                          testing::ValuesIn(TourLegs().begin(), TourLegs().end())),
                         TestName);

} // namespace zanto
