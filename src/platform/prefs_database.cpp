#include "platform/prefs_database.h"

#include "platform/files.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zanto::platform {
namespace {

namespace fs = std::filesystem;
using Connection = PrefsDatabase::Connection;
using Statement = PrefsDatabase::Statement;

constexpr std::size_t LargestCopy = 64 << 20;
// Four times as many as the log's own thread waits for (docs/platform.md), about sixteen megabytes.
constexpr int PagesBeforeTheCommitFolds = 4000;
constexpr std::array Companions = {"-wal", "-shm"};

// A store holds a game once the game has written the version of its format, or the mark of a created save (which older
// formats have too). A store without either, where the good copy has one, has lost the game.
constexpr std::array GameMarks = {"V2_VERSION", "CreatedData"};

bool HoldsGame(const PrefTable& table)
{
    return std::ranges::any_of(GameMarks, [&table](const char* key) { return table.contains(key); });
}

bool Run(sqlite3* connection, const char* sql)
{
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Prepare(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return Statement(statement);
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason)
{
    throw std::runtime_error(fmt::format("cannot open the save {}: {}", file.string(), reason));
}

// The engine would open a read-only file for reading only, and leave read-only companions behind that keep every later
// start from saving. A file that it could not even open, such as a pipe, must not hold the start up.
void RefuseUnlessWritable(const fs::path& file)
{
    struct stat status { };
    if (stat(file.c_str(), &status) != 0)
        return;
    if (!S_ISREG(status.st_mode))
        Refuse(file, "it is not a regular file");
    if (access(file.c_str(), W_OK) != 0)
        Refuse(file, "it is read-only");
}

// What an earlier refused start may have left: the write-ahead log and its index, read-only. Both are the game's own
// while it holds the folder, so the game can give itself the right to write them again.
void MendCompanions(const fs::path& file)
{
    for (const char* suffix : Companions)
        MendReadOnly(file.string() + suffix);
}

// Which file a path names at the moment; nothing when it names none.
std::optional<std::pair<dev_t, ino_t>> Identity(const fs::path& file)
{
    struct stat status { };
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// What the engine says of a failed system call ("disk I/O error") reads as a broken disk; the system's reason says
// more. Only a failure of the disk has a reason of its own: after any other, the system's may be that of an earlier
// one.
std::string Reason(sqlite3* connection)
{
    const int code = sqlite3_errcode(connection);
    const int error =
        code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(connection) : 0;
    if (code == SQLITE_FULL || error == ENOSPC || error == EDQUOT)
        return "the disk is full";
    if (error != 0)
        return fmt::format("{} ({})", sqlite3_errmsg(connection), std::generic_category().message(error));
    return sqlite3_errmsg(connection);
}

Connection Open(const fs::path& file)
{
    RefuseUnlessWritable(file);
    MendCompanions(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(opened);
    if (result != SQLITE_OK)
        Refuse(file, opened ? Reason(opened) : sqlite3_errstr(result));
    return connection;
}

std::string TextColumn(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

template <typename Narrow, typename Wide>
Narrow Clamped(Wide value)
{
    using Limits = std::numeric_limits<Narrow>;
    return static_cast<Narrow>(std::clamp<Wide>(value, Limits::lowest(), Limits::max()));
}

bool PassesCheck(sqlite3* connection)
{
    const Statement check = Prepare(connection, "PRAGMA integrity_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW && TextColumn(check.get(), 0) == "ok";
}

// Only a file that is at fault counts as damaged. A full disk or a missing permission says nothing about the save.
std::nullopt_t DamagedUnlessBlocked(sqlite3* connection, const fs::path& file)
{
    switch (sqlite3_errcode(connection)) {
    case SQLITE_BUSY:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_READONLY: Refuse(file, Reason(connection));
    default: return std::nullopt;
    }
}

// Every value of a sound file; nothing for a damaged one.
std::optional<PrefTable> ReadTable(sqlite3* connection, const fs::path& file)
{
    if (!PassesCheck(connection))
        return DamagedUnlessBlocked(connection, file);
    const Statement select = Prepare(connection, "SELECT key, value FROM prefs");
    if (!select)
        return DamagedUnlessBlocked(connection, file);

    PrefTable table;
    sqlite3_stmt* row = select.get();
    int step = 0;
    while ((step = sqlite3_step(row)) == SQLITE_ROW) {
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: table[TextColumn(row, 0)] = Clamped<int>(sqlite3_column_int64(row, 1)); break;
        case SQLITE_FLOAT: table[TextColumn(row, 0)] = Clamped<float>(sqlite3_column_double(row, 1)); break;
        case SQLITE_TEXT: table[TextColumn(row, 0)] = TextColumn(row, 1); break;
        default: break;
        }
    }
    if (step != SQLITE_DONE)
        return DamagedUnlessBlocked(connection, file);
    return table;
}

// The write-ahead log goes with its file: it may hold the last minutes of play, and must not meet another database.
void SetAside(const fs::path& file)
{
    const fs::path aside = NameForDamaged(file);
    for (const char* suffix : {Companions[0], Companions[1], ""}) {
        std::error_code error;
        fs::rename(file.string() + suffix, aside.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            Refuse(file, "it is damaged and cannot be set aside: " + error.message());
    }
    if (fs::exists(aside))
        spdlog::warn("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
}

// The values of a copy kept in memory; nothing when it cannot be read.
std::optional<PrefTable> ReadImage(const std::string& image)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(":memory:", &opened);
    const Connection connection(opened);
    if (result != SQLITE_OK)
        return std::nullopt;
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!bytes)
        return std::nullopt;
    std::copy(image.begin(), image.end(), bytes);
    // Memory keeps no write-ahead log: the header says that the file is read without one.
    constexpr std::size_t FormatVersions = 18;
    if (image.size() > FormatVersions + 1)
        bytes[FormatVersions] = bytes[FormatVersions + 1] = 1;
    const auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(connection.get(), "main", bytes, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY)
        != SQLITE_OK)
        return std::nullopt;
    try {
        return ReadTable(connection.get(), ":memory:");
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<PrefTable> ReadCopy(const fs::path& file)
{
    const auto image = ReadFile(file, LargestCopy);
    return image ? ReadImage(*image) : std::nullopt;
}

void Bind(sqlite3_stmt* statement, int slot, int value)
{
    sqlite3_bind_int(statement, slot, value);
}

void Bind(sqlite3_stmt* statement, int slot, float value)
{
    sqlite3_bind_double(statement, slot, static_cast<double>(value));
}

void Bind(sqlite3_stmt* statement, int slot, const std::string& value)
{
    sqlite3_bind_text64(statement, slot, value.data(), value.size(), nullptr, SQLITE_UTF8);
}

} // namespace

void PrefsDatabase::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void PrefsDatabase::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(const fs::path& folder) : m_File(folder / "prefs.db"), m_GoodCopy(folder / "prefs.good.db")
{
    // A refused start leaves the folder as it was: the engine makes a log and its index as soon as it reads the save.
    std::vector<fs::path> made;
    for (const char* suffix : Companions) {
        if (std::error_code error; !fs::exists(m_File.string() + suffix, error) && !error)
            made.emplace_back(m_File.string() + suffix);
    }
    try {
        if (!Load(Source::Save))
            Recover();
        OpenForWriting();
        m_LogSync.emplace(m_File);
    } catch (const std::runtime_error&) {
        Close();
        for (const fs::path& file : made) {
            std::error_code error;
            fs::remove(file, error);
        }
        throw;
    }
    if (!m_Loaded.empty())
        KeepGoodCopy();
}

void PrefsDatabase::Close()
{
    m_Store.reset();
    m_Delete.reset();
    m_Connection.reset();
}

bool PrefsDatabase::Load(Source source)
{
    std::error_code error;
    if (fs::file_size(m_File, error) == 0 || error == std::errc::no_such_file_or_directory)
        return false;

    m_Connection = Open(m_File);
    auto table = ReadTable(m_Connection.get(), m_File);
    if (table && source == Source::Save && !HoldsGame(*table)) {
        const auto copy = ReadCopy(m_GoodCopy);
        if (copy && HoldsGame(*copy)) {
            spdlog::warn("{} holds no game, while its good copy holds one", m_File.string());
            table.reset();
        }
    }
    if (table) {
        m_Loaded = std::move(*table);
        return true;
    }
    sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_Connection.reset();
    return false;
}

void PrefsDatabase::Recover()
{
    SetAside(m_File);
    if (!fs::exists(m_GoodCopy))
        return;

    const auto copy = ReadFile(m_GoodCopy, LargestCopy);
    if (!copy || !ReplaceFile(m_File, *copy, Durability::OnDisk))
        Refuse(m_File, "its good copy cannot be put in its place");
    if (Load(Source::GoodCopy)) {
        spdlog::warn("Carrying on from the copy of the save that the last start made");
        return;
    }
    fs::remove(m_File);
    SetAside(m_GoodCopy);
}

void PrefsDatabase::OpenForWriting()
{
    if (!m_Connection)
        m_Connection = Open(m_File);
    sqlite3* connection = m_Connection.get();
    if (sqlite3_db_readonly(connection, "main") == 1)
        Refuse(m_File, "it is read-only");

    // A commit does not wait for the disk, which would cost the frame milliseconds: the log's own thread syncs it
    // within a second, and folds it into the database file as it grows, which the commit would otherwise do every
    // thousand pages. The value column has no declared type, so each row keeps the type that it was written with.
    if (Run(connection,
            "PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
        // Takes the place of the engine's own fold after a commit, which this hook would replace anyway. Where the
        // thread cannot keep up, as when the game runs many times faster than real time and a commit is always under
        // way beside its fold, the commit folds the log in itself, which keeps the log from growing without bound.
        sqlite3_wal_hook(
            connection,
            [](void* pages, sqlite3* connection, const char* name, int logPages) {
                *static_cast<int*>(pages) = logPages;
                if (logPages >= PagesBeforeTheCommitFolds)
                    sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                return SQLITE_OK;
            },
            &m_LogPages);
        m_Store = Prepare(connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        m_Delete = Prepare(connection, "DELETE FROM prefs WHERE key = ?1");
    }
    if (!m_Store || !m_Delete)
        Refuse(m_File, Reason(connection));

    // Only a commit shows that the game can save: a file may be open for writing and still refuse every change. The
    // number of starts is kept in the header, apart from the values.
    const Statement starts = Prepare(connection, "PRAGMA user_version");
    const int count = starts && sqlite3_step(starts.get()) == SQLITE_ROW ? sqlite3_column_int(starts.get(), 0) : 0;
    const std::string countUp = fmt::format("BEGIN IMMEDIATE; PRAGMA user_version={}; COMMIT", count + 1);
    if (!Run(connection, countUp.c_str())) {
        const std::string reason = Reason(connection);
        Run(connection, "ROLLBACK");
        Refuse(m_File, "it cannot be written: " + reason);
    }
    m_Identity = Identity(m_File);
}

bool PrefsDatabase::IsGone() const
{
    return Identity(m_File) != m_Identity;
}

std::string PrefsDatabase::WriteAnew(const PrefTable& values)
{
    if (fs::exists(m_File))
        return fmt::format("{} was replaced while the game ran, and the game is not saved over it", m_File.string());
    const auto folding = m_LogSync->HoldFolding();
    Close();
    std::string trouble;
    try {
        OpenForWriting();
        PrefKeys keys;
        for (const auto& [key, value] : values)
            keys.insert(key);
        trouble = Write(values, keys);
    } catch (const std::runtime_error& refused) {
        trouble = refused.what();
    }
    if (trouble.empty()) {
        KeepGoodCopy();
        spdlog::error("{} was removed while the game ran; the whole game is written back into it", m_File.string());
        return {};
    }
    // Half a save would pass for the whole: the next try begins again from nothing.
    Close();
    for (const char* suffix : {"", Companions[0], Companions[1]}) {
        std::error_code error;
        fs::remove(m_File.string() + suffix, error);
    }
    return trouble;
}

void PrefsDatabase::KeepGoodCopy()
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> image(sqlite3_serialize(m_Connection.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!image)
        return;
    const std::string_view bytes(reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size));
    // A copy that could not be read back is no copy: the earlier one stays.
    if (bytes.size() > LargestCopy) {
        spdlog::warn("The save has grown too large to keep a copy of; {} is the copy of an earlier start",
                     m_GoodCopy.string());
        return;
    }
    if (ReplaceFile(m_GoodCopy, bytes, Durability::OnDisk) && ReadFile(m_GoodCopy, LargestCopy) != bytes)
        spdlog::warn("{} does not read back as it was written", m_GoodCopy.string());
}

std::string PrefsDatabase::Write(const PrefTable& values, const PrefKeys& changed)
{
    sqlite3* connection = m_Connection.get();
    const auto writeKey = [&](const std::string& key) { return WriteKey(key, values); };
    if (Run(connection, "BEGIN") && std::ranges::all_of(changed, writeKey) && Run(connection, "COMMIT")) {
        m_LogSync->Committed(m_LogPages, m_Identity.value_or(LogSync::Identity()));
        return {};
    }

    std::string reason = fmt::format("{} ({})", Reason(connection), m_File.string());
    Run(connection, "ROLLBACK");
    return reason;
}

bool PrefsDatabase::WriteKey(const std::string& key, const PrefTable& values)
{
    const auto entry = values.find(key);
    sqlite3_stmt* statement = entry == values.end() ? m_Delete.get() : m_Store.get();
    Bind(statement, 1, key);
    if (entry != values.end())
        std::visit([statement](const auto& value) { Bind(statement, 2, value); }, entry->second);

    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

bool PrefsDatabase::WaitUntilOnDisk(std::chrono::milliseconds patience)
{
    return m_LogSync->WaitUntilOnDisk(patience);
}

void PrefsDatabase::Checkpoint()
{
    sqlite3_wal_checkpoint_v2(m_Connection.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

} // namespace zanto::platform
