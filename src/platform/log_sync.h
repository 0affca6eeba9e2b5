#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace zanto::platform {

// Brings the save's write-ahead log to the disk on a thread of its own, about once a second while commits come in, so
// that a power cut loses no more than that second and a frame's commit never waits for the disk. The log is opened
// again by its path whenever another file has taken its place, as when the data folder is written back.
class LogSync {
public:
    explicit LogSync(std::filesystem::path log, std::chrono::milliseconds period = std::chrono::seconds(1));
    // Stops the thread, which may first finish a sync under way. What it has not synced yet the closing save syncs.
    ~LogSync();

    LogSync(const LogSync&) = delete;
    LogSync& operator=(const LogSync&) = delete;

    // Says that a commit has reached the log. Takes a lock that the thread holds only for a moment, and never waits
    // for the disk.
    void Committed();
    // Waits until every commit so far is on the disk, for `patience` at most, and says whether it is.
    bool WaitUntilOnDisk(std::chrono::milliseconds patience);

private:
    void Run();
    bool Sync();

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
    bool m_Pending = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

} // namespace zanto::platform
