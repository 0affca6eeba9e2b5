/*
 * Gives each test a fresh temporary folder and a platform that runs on a simulated clock. The
 * platform is optional so that a test can close it, work on its files and start it again on the
 * same folder, which outlives each restart and goes with the fixture.
 */
#pragma once

#include "platform/platform.h"
#include "platform/virtual_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace zanto::platform {

// A simulated platform on a folder of its own, without the game.
class PlatformTest : public testing::Test {
protected:
    PlatformTest()
    {
        // mkdtemp writes the folder's real name over the X's, so it needs a string it can change.
        std::string name = testing::TempDir() + "zanto-platform-XXXXXX";
        folder = mkdtemp(name.data());
        Restart();
    }

    ~PlatformTest() override
    {
        platform.reset();
        std::filesystem::remove_all(folder);
    }

    // Without an EndFrame before it, this is a crash.
    void Restart() { platform.emplace(Config{.dataFolder = folder}, Simulation{clock}); }

    void Frame()
    {
        platform->BeginFrame();
        platform->EndFrame();
    }

    static std::string Contents(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void Overwrite(const std::filesystem::path& file, const std::string& contents)
    {
        std::ofstream(file, std::ios::binary) << contents;
    }

    std::filesystem::path folder;
    VirtualClock clock{*DateTime::Parse("2026-03-01 10:00:00")};
    std::optional<Platform> platform;
};

} // namespace zanto::platform
