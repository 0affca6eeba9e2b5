/*
 * Wraps each application frame between the platform's BeginFrame and EndFrame, and pauses the
 * application while the game sleeps or sits in the background. m_InBackground makes repeated moves
 * into or out of the background do nothing.
 */
#include "app/game.h"

#include "platform/platform.h"
#include "scene/build_scene.h"

namespace zanto {
namespace {

Application::Settings WithScene(Application::Settings settings)
{
    if (!settings.buildScene)
        settings.buildScene = scene::BuildScene;
    return settings;
}

} // namespace

Game::Game(platform::Platform& platform, Application::Settings settings)
    : m_Platform(platform), m_Application(WithScene(std::move(settings)))
{
}

void Game::RunFrame(double seconds)
{
    if (m_Platform.WakeFromSleep([this] { GoToBackground(); }))
        Return();
    m_Platform.BeginFrame();
    m_Application.RunFrame(seconds);
    m_Platform.EndFrame();
}

void Game::GoToBackground()
{
    if (std::exchange(m_InBackground, true))
        return;
    m_Application.Pause(true);
    m_Platform.EndFrame();
}

void Game::Return()
{
    if (!std::exchange(m_InBackground, false))
        return;
    m_Application.Pause(false);
}

void Game::Close()
{
    GoToBackground();
    m_Application.Quit();
    // GoToBackground ends its frame before Quit runs, or none if already there, so Quit needs one
    // after it.
    m_Platform.EndFrame();
}

} // namespace zanto
