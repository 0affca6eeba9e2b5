#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace zanto {

// What the desktop shows of a save that the disk refuses: the game itself shows a notice meanwhile. Needs a live
// Platform and the game's scene.
class SaveTrouble {
public:
    // Once a frame: the window's title, which names the trouble while there is one. Notes when it began.
    std::string Title(const std::string& title);
    // At the end, after Game::Close: tries the disk again for a moment. True once it has everything.
    bool SaveAtLast();
    // What is lost, in one line for standard error, and for the player in the game's language.
    std::string Line() const;
    std::string Loss() const;

private:
    void Note();
    std::string WhatIsLost() const;

    std::optional<std::chrono::system_clock::time_point> m_Since;
};

} // namespace zanto
