#pragma once

#include <filesystem>
#include <string>

namespace zanto::platform {

// The folder that holds the save, locked so that no second game can use it at the same time.
class DataFolder {
public:
    // Creates the folder if need be. Throws std::runtime_error when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // $XDG_DATA_HOME/zanto-taco, or its usual place under the home folder.
    static std::filesystem::path Default();

    const std::filesystem::path& Path() const { return m_Path; }

    // Makes the folder and its lock again if they have been removed while the game runs. Returns why not, or nothing.
    std::string Remake();

private:
    // Why the folder cannot be had, or nothing.
    std::string TakeLock();
    void Unlock();
    void RemoveDrafts() const;

    std::filesystem::path m_Path;
    int m_Lock = -1;
};

} // namespace zanto::platform
