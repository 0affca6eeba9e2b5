// What the process as a whole costs: its start, its memory and its rest.

#include "bench/figures.h"
#include "engine/application.h"
#include "engine/display/window.h"
#include "engine/engine.h"
#include "progression/fiesta/fiesta_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace zanto::bench {
namespace {

using harness::Driver;
using namespace std::chrono_literals;

constexpr double Year = 365 * 86400.0;

double ResidentMegabytes()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Time spent on the processor by all threads of the process since it began, so a rate needs the
// difference of two readings.
double ProcessorSeconds(pid_t process)
{
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void Show(Window& window)
{
    window.Draw(Application::Current());
    window.Present();
    window.Finish();
}

// In real time, so that the pictures are prepared as they would be.
void ShowFor(Driver& game, double seconds)
{
    // Real time decides when to stop, while each round moves the game's clock by a sixtieth of a
    // second. Rounds of 10 ms thus play about 1.7 s of the game in each real second.
    for (const Stopwatch watch; watch.Milliseconds() < seconds * 1000; std::this_thread::sleep_for(8ms)) {
        game.Frame();
        Show(game.GetWindow());
    }
}

} // namespace

void MeasureStart()
{
    Driver game;
    LoadLateGame(game);
    // Begins after the save has been laid down, so that is not counted, while a window first made
    // by the GetWindow below is.
    const Stopwatch watch;
    Window& window = game.GetWindow();
    game.Frame();
    Show(window);
    Report("start to the loading screen", watch.Milliseconds() / 1000, "s", "at most 0.5");

    // Frames that come late add to the start; the game's own waits are the time on its clock.
    double lost = watch.Milliseconds();
    while (!IsReadyToPlay()) {
        const Stopwatch frame;
        game.Frame();
        Show(window);
        // A frame of 25 ms leaves -8.3 ms and adds 8.3 to `lost`; one of 5 ms sleeps for 11.7 and
        // adds nothing.
        const double spare = 1000.0 / 60 - frame.Milliseconds();
        lost += std::max(0.0, -spare);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(spare));
    }
    Report("start to play: the start-up's own waits", Time::Now(), "s");
    Report("start to play: beyond those", lost / 1000, "s", "at most 1");

    for (const auto& [absence, seconds] : {std::pair{"a minute", 60.0}, {"a year", Year}}) {
        // The absence passes on the virtual clock alone. The game itself is started inside
        // WaitUntil, so the stopwatch covers its construction too; nothing is drawn or paced here.
        game.Restart(seconds);
        const Stopwatch work;
        game.WaitUntil(IsReadyToPlay);
        Report(fmt::format("the work of a start after {} away", absence), work.Milliseconds(), "ms");
    }
}

void MeasureMemory()
{
    Driver game;
    {
        // An application with nothing in its scene is drawn once, so that the window and what
        // drawing needs are already in the baseline. It is gone before the game starts.
        const Application empty({[](Scene&) {}});
        Show(game.GetWindow());
    }
    const double emptyWindow = ResidentMegabytes();
    const auto report = [&](std::string_view when) {
        Report(fmt::format("memory above an empty window, {}", when), ResidentMegabytes() - emptyWindow, "MB",
               "at most 150");
    };

    LoadLateGame(game);
    game.Set("V2_TacoTapStatus", 3);
    game.Set("V2_TacoTapActive", 1);
    ShowFor(game, 8);
    report("at the start");

    // Turbo in a fiesta throws every carne's picture in turn.
    game.ObserveFrames([] {}, [&] { Show(game.GetWindow()); });
    FiestaManager::Instance->StartFiesta(FiestaType::Fiesta3);
    game.Hold({160, 250}, 10);
    FiestaManager::Instance->EndFiesta();
    // ShowFor draws for itself, so with the observer left in place each of its frames would be
    // drawn twice.
    game.ObserveFrames([] {}, [] {});
    report("after turbo in a fiesta");
    game.Tap("navigation/city");
    for (int block = 0; block < 30; ++block) {
        game.Swipe({70, 260}, {270, 260});
        ShowFor(game, 0.5);
    }
    report("city toured");

    // All reloads happen in one process: a figure that climbs from 10 to 50 means that they leave
    // something behind.
    for (int reload = 1; reload <= 50; ++reload) {
        Scene::Reload();
        ShowFor(game, 0.3);
        game.WaitUntil(IsReadyToPlay);
        if (reload == 10 || reload == 50)
            report(fmt::format("{} reloads", reload));
    }
    // Each minute is 3,600 frames undrawn and then one drawn, so eight hours take 480 pictures.
    for (int minute = 1; minute <= 8 * 60; ++minute) {
        game.Wait(60);
        Show(game.GetWindow());
        if (minute == 60 || minute == 8 * 60)
            report(fmt::format("hour {}", minute / 60));
    }
}

void MeasureMinimised()
{
    if (!getenv("DISPLAY"))
        throw std::runtime_error("the minimised figure needs a display");
    Driver saver;
    LoadLateGame(saver);
    // Closes the platform, so that the data folder is not held open when the real program starts
    // on it. The driver itself must live on, because its end deletes the folder.
    saver.Crash();

    // The game is expected in the same folder as this program.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zanto-taco");
    const pid_t game = fork();
    // execl returns only when it fails, and _exit then ends the child before it can run on as a
    // second bench.
    if (game == 0)
        _exit(execl(program.c_str(), "zanto-taco", "--data-dir", saver.Options().dataDir.c_str(), nullptr));
    std::this_thread::sleep_for(10s);
    // Unmapping is what a window manager does to minimise, and works without one.
    const bool hidden =
        std::system(fmt::format("xdotool search --all --pid {} --name Zanto windowunmap", game).c_str()) == 0;
    std::this_thread::sleep_for(2s);
    const double before = ProcessorSeconds(game);
    std::this_thread::sleep_for(10s);
    const double used = ProcessorSeconds(game) - before;
    // The game is stopped and waited for before a failure is thrown, so that no process is left
    // behind and the data folder is no longer in use when it is deleted.
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    if (!hidden)
        throw std::runtime_error("the window could not be minimised");
    // 0.05 s of work in the 10 s comes out as 0.5%.
    Report("minimised, share of a core", used / 10 * 100, "%", "under 0.5");
}

} // namespace zanto::bench
