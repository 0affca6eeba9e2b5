#pragma once

#include "engine/application.h"

namespace zanto::platform {
class Platform;
}

namespace zanto {

// The game running on a platform: what the window's loop and the scripted player both drive. Destroying it without
// Close is a crash, and loses whatever the last frame did not commit.
class Game {
public:
    // `settings.buildScene` is the game's own scene unless one is given. Throws AssetError, with nothing saved.
    Game(platform::Platform& platform, Application::Settings settings);

    void RunFrame(double seconds);
    void GoToBackground();
    void Return();
    void Close();

    Application& GetApplication() { return m_Application; }

private:
    platform::Platform& m_Platform;
    Application m_Application;
    bool m_InBackground = false;
};

} // namespace zanto
