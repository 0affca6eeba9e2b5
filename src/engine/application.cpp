/*
 * Drives the scene frame by frame and answers the static calls of Time, Random, Screen and Input
 * from the current application's world. Each frame advances the clock, then handles touches, then
 * runs the scene, and reloads last if asked. A reload replaces the scene but leaves the clock, the
 * random sequence and the lasting objects as they are.
 */
#include "engine/application.h"

namespace zanto {
namespace {

constexpr double ShortestFrame = 1e-4;
constexpr double LongestFrame = 0.25;
constexpr float TallestScreen = 760;

Application* g_Application = nullptr;
// The scenes loaded so far by every application of the process. A window may draw one application after another,
// and a new scene may lie where the last one did, so a scene is told apart by its place in this count.
int g_SceneLoads = 0;

Application::World& TheWorld()
{
    return g_Application->world;
}

} // namespace

Application::Application(Settings settings) : m_Settings(std::move(settings))
{
    // Must come before LoadScene, as code that builds the scene may already ask for the time or a
    // random number.
    g_Application = this;
    world.random.seed(m_Settings.seed);
    world.debug = m_Settings.debug;
    LoadScene();
}

Application::~Application()
{
    // The scene goes first, while its destructors can still reach the application.
    m_Scene.reset();
    g_Application = nullptr;
}

Application& Application::Current()
{
    return *g_Application;
}

void Application::LoadScene()
{
    m_Scene.reset();
    // Cleared after the old scene is gone, so a request made during its destruction is dropped,
    // while one made during building is met after the next frame.
    m_ReloadRequested = false;
    const Vec2 least = Screen::ReferenceSize;
    const float aspect = m_Settings.windowAspect ? m_Settings.windowAspect() : least.y / least.x;
    world.displayRatio = 1 / aspect;
    // The height follows the window within limits, so 900 becomes 760; displayRatio above keeps
    // the window's real shape.
    world.screenSize = {least.x, std::clamp(std::round(least.x * aspect), least.y, TallestScreen)};
    m_Scene = std::make_unique<Scene>(world.screenSize);
    m_Settings.buildScene(*m_Scene);
    m_Scene->UpdateLayouts();
    m_Scene->CreatePending();
    m_Loads = ++g_SceneLoads;
}

void Application::RunFrame(double seconds)
{
    // A stall of 3 s advances the game by 0.25 s, and delta is never zero.
    world.delta = static_cast<float>(world.frame == 0 ? 1.0 / world.targetFrameRate
                                                      : std::clamp(seconds, ShortestFrame, LongestFrame));
    world.now += world.delta;
    ++world.frame;
    m_Touches.BeginFrame(*m_Scene);
    m_Scene->RunFrame(world.delta);
    // Waits until the scene has finished its frame, since the request comes from code that the
    // reload destroys.
    if (m_ReloadRequested)
        LoadScene();
}

void Application::Pause(bool paused)
{
    if (paused)
        m_Touches.Cancel();
    m_Scene->Pause(paused);
}

void Application::Quit()
{
    m_Scene->Quit();
}

void Scene::Reload()
{
    g_Application->RequestReload();
}

double Time::Now()
{
    return TheWorld().now;
}
float Time::Delta()
{
    return TheWorld().delta;
}
long long Time::Frame()
{
    return TheWorld().frame;
}
void Time::SetTargetFrameRate(int framesPerSecond)
{
    TheWorld().targetFrameRate = std::max(framesPerSecond, 1);
}
int Time::TargetFrameRate()
{
    return TheWorld().targetFrameRate;
}

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
int Random::Int(int from, int to)
{
    if (to <= from)
        return from;
    // Scales a 32-bit draw to the span, so `to` itself never comes up: for 0 to 2, draws below
    // 2147483648 give 0 and the others 1. The 64-bit types keep the widest range from overflowing.
    const auto span = std::uint64_t(std::int64_t(to) - from);
    return static_cast<int>(from + std::int64_t(TheWorld().random() * span >> 32));
}

float Random::Real(float from, float to)
{
    // A float holds 24 bits exactly, and dividing by the largest such value lets both ends come
    // up.
    constexpr std::uint32_t steps = (1 << 24) - 1;
    return Lerp(from, to, static_cast<float>(TheWorld().random() >> 8) / steps);
}

Vec2 Screen::Size()
{
    return TheWorld().screenSize;
}
float Screen::DisplayRatio()
{
    return TheWorld().displayRatio;
}
std::optional<Touch> Input::FirstTouch()
{
    return g_Application->Touches().Current();
}
bool Input::KeyPressed(char key)
{
    return g_Application->Touches().KeyPressed(key);
}
bool DebugMode()
{
    return TheWorld().debug;
}
std::shared_ptr<void>& detail::LastingSlot(std::type_index type)
{
    return TheWorld().lasting[type];
}

} // namespace zanto
