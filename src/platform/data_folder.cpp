#include "platform/data_folder.h"

#include "platform/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zanto::platform {
namespace fs = std::filesystem;

DataFolder::DataFolder(std::filesystem::path path) : m_Path(std::move(path))
{
    if (std::string refused = TakeLock(); !refused.empty())
        throw std::runtime_error(refused);
    RemoveDrafts();
}

std::string DataFolder::TakeLock()
{
    std::error_code error;
    std::filesystem::create_directories(m_Path, error);
    if (error || access(m_Path.c_str(), W_OK) != 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        return fmt::format("cannot write to the data folder {}: {}", m_Path.string(), reason);
    }
    // A lock of the player's own that a copy or a backup made read-only is still the game's.
    const fs::path lock = m_Path / "lock";
    MendReadOnly(lock);
    const int taken = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (taken < 0)
        return fmt::format("cannot open {}: {}", lock.string(), std::generic_category().message(errno));
    if (flock(taken, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(taken);
        return fmt::format("the game is already running on the data folder {}", m_Path.string());
    }
    Unlock();
    m_Lock = taken;
    return {};
}

std::string DataFolder::Remake()
{
    struct stat held { };
    struct stat named { };
    if (fstat(m_Lock, &held) == 0 && stat((m_Path / "lock").c_str(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino)
        return {};
    const std::string refused = TakeLock();
    return refused.empty() ? refused : "the data folder was removed, and " + refused;
}

void DataFolder::Unlock()
{
    if (m_Lock < 0)
        return;
    flock(m_Lock, LOCK_UN); // closing alone would leave it with a forked child
    close(m_Lock);
    m_Lock = -1;
}

// A file is written to a draft that replaces it when whole. Drafts left by a killed game are of no use, and while the
// lock is held no other game is writing one here.
void DataFolder::RemoveDrafts() const
{
    std::error_code error;
    for (fs::directory_iterator file(m_Path, error), end; !error && file != end; file.increment(error)) {
        const std::string name = file->path().filename().string();
        const std::size_t draft = name.rfind(DraftMark);
        if (draft != std::string::npos && name.size() == draft + DraftMark.size() + DraftNameLength
            && file->is_regular_file(error))
            fs::remove(file->path(), error);
    }
}

DataFolder::~DataFolder()
{
    Unlock();
}

std::filesystem::path DataFolder::Default()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "zanto-taco";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/zanto-taco";
    throw std::runtime_error("there is no home folder to keep the save in: name a folder with --data-dir");
}

} // namespace zanto::platform
