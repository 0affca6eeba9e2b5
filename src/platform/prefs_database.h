#pragma once

#include "platform/log_sync.h"
#include "platform/prefs.h"

#include <filesystem>
#include <optional>
#include <sys/types.h>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace zanto::platform {

// The file behind the preference store, prefs.db. Each start that finds it sound keeps a copy, prefs.good.db; a start
// that finds it damaged or gone sets the remains aside and carries on from that copy.
class PrefsDatabase {
public:
    // Throws std::runtime_error when the save can be neither opened nor recovered. The files are then as they were.
    explicit PrefsDatabase(const std::filesystem::path& folder);

    PrefTable TakeLoadedValues() { return std::move(m_Loaded); }
    // Stores the changed keys, and deletes those without a value, in one transaction. Returns why not, or nothing.
    std::string Write(const PrefTable& values, const PrefKeys& changed);
    void Checkpoint();
    // Waits until every commit is on the disk, which the log's own thread sees to about once a second, for `patience`
    // at most; says whether it is.
    bool WaitUntilOnDisk(std::chrono::milliseconds patience);
    // True once prefs.db is no longer the file that the game writes: it was removed, or another took its place.
    bool IsGone() const;
    // Makes prefs.db again with every value, where it was removed; returns why not, or nothing.
    std::string WriteAnew(const PrefTable& values);

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

private:
    // What prefs.db holds at the moment. A save that holds no game, where the good copy holds one, counts as damaged.
    enum class Source { Save, GoodCopy };
    bool Load(Source source);
    void Recover();
    void OpenForWriting();
    void KeepGoodCopy();
    // Finishes the statements first, which a connection that is still running one cannot close without.
    void Close();
    bool WriteKey(const std::string& key, const PrefTable& values);

    std::filesystem::path m_File;
    std::filesystem::path m_GoodCopy;
    PrefTable m_Loaded;
    Connection m_Connection;
    Statement m_Store;
    Statement m_Delete;
    std::optional<std::pair<dev_t, ino_t>> m_Identity;
    // How many pages the log holds after the last commit.
    int m_LogPages = 0;
    // Stops before the connection closes.
    std::optional<LogSync> m_LogSync;
};

} // namespace zanto::platform
