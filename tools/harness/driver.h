#pragma once

#include "engine/base/geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zanto {
class Node;
class Window;
namespace platform {
class Platform;
}
} // namespace zanto

namespace zanto::harness {

// A command that could not be carried out.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path dataDir; // a temporary folder when empty
    std::filesystem::path cloudDir;
    unsigned seed = 1;
    int width = 480; // of the imagined window, in pixels
    int height = 852;
    std::string now = "2026-03-01 10:00:00";
    std::string locale = "en";
    std::string launchLink;
    bool debug = false;
};

struct ButtonSpot {
    std::string path;
    Vec2 at;
};

// The whole game without a window, on a virtual clock. Positions are screen units from the top left, as in a
// screenshot, and frames are 1/60 s. The game starts at the first call that needs it running. One driver at a time may
// have a game running.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Changes count from the next start.
    DriverOptions& Options();

    // Time
    void Start();
    bool IsRunning() const;
    void Frame();
    void ObserveFrames(std::function<void()> before, std::function<void()> after);
    void Wait(double seconds);
    // Whether it came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 10);
    void Background(double seconds);
    // The machine sleeps with the game in front.
    void Sleep(double seconds);
    // Both leave the game closed; negative seconds set the clock back.
    void Restart(double seconds = 0);
    void Crash(double seconds = 0);
    // Seconds on the virtual clock since this driver was made.
    double Elapsed() const;
    platform::Platform& GetPlatform();

    // The finger; each of the first three takes one frame
    void Press(Vec2 at);
    void MoveTo(Vec2 at);
    void Release();
    void Tap(Vec2 at);
    // Taps the button whose path ends in `name`; throws when a touch would not reach one.
    void Tap(std::string_view name);
    void Swipe(Vec2 from, Vec2 to, double seconds = 0.2);
    void Hold(Vec2 at, double seconds);
    void Wheel(Vec2 at, float notches);
    void Key(char key);

    // Preferences; these do not start the game
    void Set(std::string_view key, char kind, std::string_view value);
    void Set(std::string_view key, int value) { Set(key, 'I', std::to_string(value)); }
    void Set(std::string_view key, std::string_view value) { Set(key, 'S', value); }
    void Unset(std::string_view key);
    std::optional<std::string> Get(std::string_view key);
    std::string Dump();

    // Looking
    std::vector<ButtonSpot> Buttons();
    std::optional<Vec2> FindButton(std::string_view name);
    bool CanTap(std::string_view name) { return FindButton(name).has_value(); }
    // What a touch there would land on, or null.
    const Node* NodeAt(Vec2 at);
    // Without tags.
    std::vector<std::string> Texts();
    bool Shows(std::string_view partOfText);
    // "path: text" for each label on the screen that does not fit its box, and "path: text runs onto path: text" for
    // each set in a box whose glyphs meet those of another on the same screen, unless an opaque picture hides either
    // whole.
    std::vector<std::string> Overflows();
    // Where the middle of a node is on the screen; nothing while it is not drawn.
    std::optional<Vec2> Locate(const Node& node);
    Vec2 ScreenSize();
    std::vector<std::string> Errors() const;
    void Shot(const std::filesystem::path& file);
    // Draws the screen in the window, as the game does after each frame.
    void Draw();
    // The unseen window that shots are drawn in.
    Window& GetWindow();

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace zanto::harness
