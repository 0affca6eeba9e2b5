#pragma once

#include "engine/draw/sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace zanto {

class Application;

// The desktop window, or an unseen one for screenshots. It draws an application and feeds it the mouse as a finger.
class Window {
public:
    struct Settings {
        std::string title;
        int width = 0; // 0: portrait, as large as suits the desktop
        int height = 0;
        bool offscreen = false;
    };

    // Throws std::runtime_error when there is no display.
    explicit Window(const Settings& settings);
    ~Window();

    void SetTitle(const std::string& title);
    void SetIcon(Sprite icon);
    // Height over width.
    float Aspect() const;

    // Handles what has happened since the last call, waiting up to `seconds` for something to.
    void Poll(Application& application, double seconds = 0);
    bool IsMinimised() const;
    // Closed by the player.
    bool IsClosing() const;
    // Runs `last` if the display goes away under the window, as when the desktop session ends. Nothing can be drawn or
    // polled by then, and once `last` returns the process ends with status 1.
    void OnDisplayLost(std::function<void()> last);

    // Draw prepares the frame and Present shows it.
    void Draw(const Application& application);
    void Present();
    // Waits until the graphics driver has done all that it was given.
    void Finish();
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const Application& application, const std::string& path);

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace zanto
