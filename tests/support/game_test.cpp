#include "support/game_test.h"

#include "core/lifecycle/loading_manager.h"
#include "core/state/game_data.h"
#include "harness/script.h"

#include <cairo.h>
#include <unistd.h>

#include <sstream>

bool CrashReportInstalled();

namespace zanto {
namespace {

[[maybe_unused]] const bool CrashReport = CrashReportInstalled();

} // namespace

std::string GameTest::Play(std::string_view script)
{
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    harness::RunScript(game, in, out, ZANTO_TESTS_DIR);
    return out.str();
}

void GameTest::LoadSave(std::string_view name)
{
    Play(fmt::format("include saves/{}.play", name));
}

void GameTest::Boot()
{
    game.Frame();
    const auto ready = [] {
        return !GameData::Instance->m_IsLoading && !LoadingManager::Instance->m_LoadingCanvas->IsEnabled();
    };
    if (!game.WaitUntil(ready, 15))
        throw harness::DriverError("the loading overlay did not go");
}

void GameTest::Boot(std::string_view save)
{
    LoadSave(save);
    Boot();
}

void GameTest::Touch(std::initializer_list<std::string_view> buttons)
{
    for (const std::string_view button : buttons) {
        game.Tap(button);
        game.Wait(1);
    }
}

void GameTest::Go(std::initializer_list<std::string_view> buttons)
{
    for (const std::string_view button : buttons) {
        Play(fmt::format("await {}", button));
        Touch({button});
    }
}

GameTest::Picture GameTest::Look()
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("zanto-look-{}.png", getpid());
    game.Shot(file);
    cairo_surface_t* shot = cairo_image_surface_create_from_png(file.c_str());
    std::filesystem::remove(file);
    Picture picture{.width = cairo_image_surface_get_width(shot), .height = cairo_image_surface_get_height(shot)};
    picture.pixelsPerUnit = static_cast<float>(picture.width) / game.ScreenSize().x;
    const int stride = cairo_image_surface_get_stride(shot);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(shot) + y * stride);
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(row[x] & 0xffffff);
    }
    cairo_surface_destroy(shot);
    return picture;
}

std::vector<std::uint32_t> GameTest::Picture::Around(Vec2 centre, float radius) const
{
    std::vector<std::uint32_t> found;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at = Vec2{static_cast<float>(x), static_cast<float>(y)} / pixelsPerUnit - centre;
            if (at.x * at.x + at.y * at.y <= radius * radius)
                found.push_back(pixels[static_cast<std::size_t>(y) * width + x]);
        }
    }
    return found;
}

double& GameTest::Tacos()
{
    return GameData::Instance->m_TacosAmount;
}

int GameTest::Coins()
{
    return GameData::Instance->m_PremiumCoinAmout;
}

bool GameTest::HasEarned(AchievementType achievement)
{
    return !game.Get(fmt::format("V2_ACHV_{}", Index(achievement))).value_or("0").starts_with('0');
}

void GameTest::ExpectError(std::string_view partOfText)
{
    m_ExpectedErrors.emplace_back(partOfText);
}

void GameTest::TearDown()
{
    for (const std::string& error : game.Errors()) {
        const auto matches = [&](const std::string& expected) { return error.find(expected) != error.npos; };
        EXPECT_TRUE(std::ranges::any_of(m_ExpectedErrors, matches)) << "the game logged: " << error;
    }
}

} // namespace zanto
