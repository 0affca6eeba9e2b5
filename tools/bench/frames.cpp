// What frames cost.

#include "bench/figures.h"
#include "engine/application.h"
#include "engine/display/window.h"
#include "engine/engine.h"
#include "progression/fiesta/fiesta_manager.h"

#include <numeric>
#include <thread>

namespace zanto::bench {
namespace {

using harness::Driver;

// The label under which the reference frame is reported spells this count out, so the two change
// together.
constexpr int ReferenceSprites = 200;

// Draws frames at the game's own pace, as the window's loop does, and keeps their times in milliseconds.
class FrameTimer {
public:
    explicit FrameTimer(Window& window) : m_Window(window) { }

    // A new stopwatch reads the clock as it is made, so both times of a frame count from here.
    void FrameBegins() { m_Watch = {}; }
    void FrameEnds()
    {
        // Both times are readings of one watch: the first covers the update and the drawing, the
        // second Present and Finish as well, so `whole` is never below `submitted`.
        m_Window.Draw(Application::Current());
        submitted.push_back(m_Watch.Milliseconds());
        m_Window.Present();
        m_Window.Finish();
        whole.push_back(m_Watch.Milliseconds());
        // The sleep comes after both readings and is not counted. A frame of 10 ms sleeps for
        // about 6.7 ms; one longer than 16.7 ms gives a negative time, on which sleep_for returns
        // at once.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - whole.back()));
    }
    void Watch(Driver& game)
    {
        // The driver keeps these callbacks until others are set, and they hold this timer's
        // address, so the timer must outlive the last frame the driver runs.
        game.ObserveFrames([this] { FrameBegins(); }, [this] { FrameEnds(); });
    }
    void Reset()
    {
        submitted.clear();
        whole.clear();
    }

    std::vector<double> submitted;
    std::vector<double> whole;

private:
    Window& m_Window;
    Stopwatch m_Watch;
};

// Needs at least one time, since none would give 0 / 0. Starting from 0.0 keeps the sum in
// doubles.
double Mean(const std::vector<double>& times)
{
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

// Sorts its own copy, so the caller's times stay in the order of their frames. Of 480 times it
// takes index 475, the 476th shortest; the list must not be empty.
double Percentile99(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

// Runs before the driver has started a game, as GetWindow only makes the window, so that
// Application::Current() in FrameEnds is the application built here.
double TimeReferenceFrame(FrameTimer& timer)
{
    Application application({[](Scene& scene) {
        scene.Root().Add<Camera>(0, MaskOf(0));
        Node& canvas = scene.Root().AddChild("canvas", FillParent).Add<Canvas>(0).GetNode();
        canvas.AddChild("backdrop", FillParent).Add<Image>(Sprite("landscapes/sky-0-1"));
        for (int i = 0; i < ReferenceSprites; ++i) {
            const Vec2 at{Random::Real(-140, 140), Random::Real(-260, 260)};
            canvas.AddChild("sprite", {at, {32, 32}}).Add<Image>(Sprite("icons/taco"));
        }
    }});
    // The first 30 frames are thrown away, so the mean is over the last 150.
    for (int frame = 0; frame < 180; ++frame) {
        if (frame == 30)
            timer.Reset();
        timer.FrameBegins();
        application.RunFrame(1.0 / 60);
        timer.FrameEnds();
    }
    return Mean(timer.whole);
}

// The answer of WaitUntil is dropped: if the button is still out of reach after 5 s, the Tap that
// follows throws and the whole figure ends there.
void Open(Driver& game, std::string_view button)
{
    game.WaitUntil([&] { return game.CanTap(button); }, 5);
    game.Tap(button);
    game.Wait(1.2);
}

void OpenPlanets(Driver& game)
{
    for (const char* button : {"navigation/menu", "more/ritual", "visit-planets"})
        Open(game, button);
    game.Wait(3);
}

} // namespace

void MeasureBusyScreens()
{
    Driver game;
    FrameTimer timer(game.GetWindow());
    const double reference = TimeReferenceFrame(timer);
    Report("a backdrop and 200 sprites, whole frame", reference, "ms");

    // Starts from empty lists, so only the frames that `play` runs count. The whole frame is given
    // as a multiple of the reference: with a reference of 2 ms, a mean of 5 ms is reported as 2.5
    // times.
    const auto measure = [&](std::string_view screen, const std::function<void()>& play) {
        timer.Reset();
        play();
        Report(fmt::format("{}: update and submission", screen), Mean(timer.submitted), "ms", "at most 1");
        Report(fmt::format("{}: its 99th percentile", screen), Percentile99(timer.submitted), "ms", "at most 2");
        Report(fmt::format("{}: whole frame", screen), Mean(timer.whole) / reference, "times", "at most 3");
    };

    LoadLateGame(game);
    game.Set("V2_TacoTapStatus", 3);
    game.Set("V2_TacoTapActive", 1);
    // From here on each frame the driver runs is also drawn and held to real time, those spent
    // waiting included.
    timer.Watch(game);
    game.WaitUntil(IsReadyToPlay);
    game.Wait(3);

    FiestaManager::Instance->StartFiesta(FiestaType::Fiesta3);
    // These two seconds come before the reset in `measure`, so the start of the turbo is left out
    // of its figures.
    game.Hold({160, 250}, 2);
    measure("turbo in a fiesta", [&] { game.Hold({160, 250}, 8); });
    FiestaManager::Instance->EndFiesta();
    // The next WaitUntil starts the game again. The observers belong to the driver and not to the
    // game, so the timer goes on watching.
    game.Restart();
    game.WaitUntil(IsReadyToPlay);

    Open(game, "navigation/city");
    measure("scrolling the city", [&] {
        // A swipe of 0.25 s is 17 frames, press and release included, and the pause is 15, so the
        // tour gives 928 times.
        for (int block = 0; block < 29; ++block) {
            game.Swipe({70, 260}, {270, 260}, 0.25);
            game.Wait(0.25);
        }
    });

    OpenPlanets(game);
    measure("the planets", [&] {
        // Three swipes go each way, so together they cancel out.
        for (const float way : {1, -1, -1, 1, 1, -1})
            game.Swipe({160, 300}, {160 + 100 * way, 300 + 120 * way}, 1);
    });
}

void MeasureFirstOpenings()
{
    Driver game;
    FrameTimer timer(game.GetWindow());
    LoadLateGame(game);
    timer.Watch(game);
    game.WaitUntil(IsReadyToPlay);

    // The longest frame is sought from the reset until Open returns, which takes in the wait for
    // the button and the 1.2 s after the tap.
    const auto measure = [&](std::string_view screen, const std::function<void()>& open) {
        timer.Reset();
        open();
        Report(fmt::format("longest frame on opening {}", screen), std::ranges::max(timer.whole), "ms", "at most 33");
    };
    // Each button is looked for on the screen that the one before it left, so the order of this
    // list is a path through the game.
    for (const char* button : {"carnes", "navigation/city", "restaurant/edit", "navigation/store", "store-belt/boosts",
                               "navigation/hut", "hut-belt/achievements", "navigation/taco", "top-bar/options"})
        measure(button, [&] { Open(game, button); });
    for (const char* button : {"more/stats", "more/relics", "more/pantry", "more/medals", "more/perks"}) {
        Open(game, "navigation/taco");
        // The menu is opened only when the button is out of reach without it, and outside
        // `measure`, so its own frames do not count.
        if (!game.CanTap(button))
            Open(game, "navigation/menu");
        measure(button, [&] { Open(game, button); });
    }
    Open(game, "navigation/taco");
    measure("top-bar/help", [&] { Open(game, "top-bar/help"); });
    game.Restart();
    game.WaitUntil(IsReadyToPlay);
    Open(game, "top-bar/options");
    measure("services/cloud", [&] { Open(game, "services/cloud"); });
    game.Restart();
    game.WaitUntil(IsReadyToPlay);
    measure("the ritual and the planets", [&] { OpenPlanets(game); });
}

void MeasureHeadless()
{
    // No observers are set here, so frames are neither drawn nor slowed to real time. Half an hour
    // of play is 108,000 frames; done in 9 s, it is reported as 200 times.
    constexpr double seconds = 1800;
    Driver game;
    LoadLateGame(game);
    game.WaitUntil(IsReadyToPlay);
    for (const std::string world : {"taco", "city"}) {
        // The game starts on the taco screen.
        if (world != "taco")
            game.Tap(fmt::format("navigation/{}", world));
        const Stopwatch watch;
        game.Wait(seconds);
        Report(fmt::format("without drawing, {} screen", world), seconds * 1000 / watch.Milliseconds(), "times",
               "at least 200");
        game.Restart();
        game.WaitUntil(IsReadyToPlay);
    }
}

} // namespace zanto::bench
