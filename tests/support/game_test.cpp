#include "support/game_test.h"

#include "core/lifecycle/loading_manager.h"
#include "core/state/game_data.h"
#include "harness/script.h"

#include <sstream>

namespace zanto {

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
