#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <utility>

namespace zanto::platform {

// Brings the save's write-ahead log to the disk on a thread of its own, about once a second while commits come in, so
// that a power cut loses no more than that second and a frame's commit never waits for the disk. The log is opened
// again by its path whenever another file has taken its place, as when the data folder is written back.
//
// Once the log has grown past a thousand pages, the same thread folds it back into the database file, on a connection
// of its own that never waits for the game's, and syncs what it wrote. Done in the commit that reached the thousandth
// page, as the engine does by itself, that cost a frame tens of milliseconds. What the fold cannot take, as a commit
// gets in its way, it takes after the next sync.
class LogSync {
public:
    explicit LogSync(std::filesystem::path database, std::chrono::milliseconds period = std::chrono::seconds(1));
    // Stops the thread, which may first finish a sync under way. What it has not synced yet the closing save syncs.
    ~LogSync();

    LogSync(const LogSync&) = delete;
    LogSync& operator=(const LogSync&) = delete;

    // The database file that the game writes, as the system names it.
    using Identity = std::pair<dev_t, ino_t>;

    // Says that a commit has reached the log, which holds `logPages` pages now, of the database file `database`. Takes
    // a lock that the thread holds only for a moment, and never waits for the disk.
    void Committed(int logPages, Identity database);
    // Waits until every commit so far is on the disk, for `patience` at most, and says whether it is.
    bool WaitUntilOnDisk(std::chrono::milliseconds patience);
    // Keeps the thread from folding the log in while the game makes the database file again, which would let it meet
    // the log of the new file with the old one. Waits for a fold under way.
    std::unique_lock<std::mutex> HoldFolding() { return std::unique_lock(m_Folding); }

private:
    void Run();
    bool Sync();
    void Fold(Identity database);

    const std::filesystem::path m_Database;
    const std::filesystem::path m_Log;
    const std::chrono::milliseconds m_Period;
    // The thread's own.
    int m_Descriptor = -1;
    bool m_Warned = false;

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Synced;
    std::uint64_t m_Committed = 0;
    std::uint64_t m_OnDisk = 0;
    int m_LogPages = 0;
    Identity m_Identity{};
    std::mutex m_Folding;
    bool m_Pending = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

} // namespace zanto::platform
