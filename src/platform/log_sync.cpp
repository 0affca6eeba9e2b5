#include "platform/log_sync.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zanto::platform {
namespace {

// The engine's own default for folding the log in, which keeps it at about four megabytes.
constexpr int PagesBeforeFolding = 1000;

} // namespace

LogSync::LogSync(std::filesystem::path database, std::chrono::milliseconds period)
    : m_Database(std::move(database)), m_Log(m_Database.string() + "-wal"), m_Period(period),
      m_Thread([this] { Run(); })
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

void LogSync::Committed(int logPages, Identity database)
{
    bool wake = false;
    {
        const std::lock_guard lock(m_Mutex);
        ++m_Committed;
        m_LogPages = logPages;
        m_Identity = database;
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
        const bool fold = m_LogPages >= PagesBeforeFolding;
        const Identity database = m_Identity;
        lock.unlock();
        const bool synced = Sync();
        if (synced && fold)
            Fold(database);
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

void LogSync::Fold(Identity database)
{
    const std::lock_guard folding(m_Folding);
    // A save that is gone is not made again here: the store writes it back. Nor is the game's log folded into a file
    // that has taken the save's name.
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(m_Database.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    if (result != SQLITE_OK)
        return;
    int moved = 1;
    struct stat named { };
    if (sqlite3_db_readonly(opened, "main") != 0
        || sqlite3_file_control(opened, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved != 0
        || stat(m_Database.c_str(), &named) != 0 || Identity(named.st_dev, named.st_ino) != database)
        return;
    // Only the game's connection folds in the whole log and removes it as it closes. The file is synced after the fold
    // at this level, as at any higher one.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, 0);
    sqlite3_exec(opened, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // Never waits for the game's commit: what it is writing is folded in with the next.
    sqlite3_wal_checkpoint_v2(opened, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace zanto::platform
