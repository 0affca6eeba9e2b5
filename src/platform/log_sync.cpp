#include "platform/log_sync.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zanto::platform {

LogSync::LogSync(std::filesystem::path log, std::chrono::milliseconds period)
    : m_Log(std::move(log)), m_Period(period), m_Thread([this] { Run(); })
{
}

LogSync::~LogSync()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

void LogSync::Committed()
{
    bool wake = false;
    {
        const std::lock_guard lock(m_Mutex);
        ++m_Committed;
        wake = !m_Pending;
        m_Pending = true;
    }
    // Only the first commit since a sync wakes the thread: those after it wait for the same sync.
    if (wake)
        m_Wake.notify_one();
}

bool LogSync::WaitUntilOnDisk(std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_Mutex);
    return m_Synced.wait_for(lock, patience, [this] { return m_OnDisk == m_Committed; });
}

void LogSync::Run()
{
    std::unique_lock lock(m_Mutex);
    auto lastSync = std::chrono::steady_clock::now() - m_Period;
    while (true) {
        m_Wake.wait(lock, [this] { return m_Pending || m_Stopping; });
        // The commits of the rest of the second are synced together with this one.
        m_Wake.wait_until(lock, lastSync + m_Period, [this] { return m_Stopping; });
        if (m_Stopping)
            return;
        m_Pending = false;
        const std::uint64_t committed = m_Committed;
        lock.unlock();
        const bool synced = Sync();
        lastSync = std::chrono::steady_clock::now();
        lock.lock();
        if (synced)
            m_OnDisk = committed;
        m_Synced.notify_all();
    }
}

bool LogSync::Sync()
{
    // A log that is gone (the folder was removed) has nothing to sync: the store writes the game back, and syncs that.
    struct stat named { };
    if (stat(m_Log.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    struct stat opened { };
    if (m_Descriptor < 0 || fstat(m_Descriptor, &opened) != 0 || opened.st_dev != named.st_dev
        || opened.st_ino != named.st_ino) {
        if (m_Descriptor >= 0)
            close(m_Descriptor);
        // Not to be held up by whatever has taken the log's name.
        m_Descriptor = open(m_Log.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (m_Descriptor < 0)
            return false;
    }
    if (fdatasync(m_Descriptor) == 0) {
        m_Warned = false;
        return true;
    }
    // The next commit tries again. A commit that the disk refuses outright the store reports itself.
    if (!std::exchange(m_Warned, true))
        spdlog::warn("The save's log could not be brought to the disk: {}", std::strerror(errno));
    return false;
}

} // namespace zanto::platform
