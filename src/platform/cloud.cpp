/*
 * Keeps text records in a folder and a local copy of them in memory. Synchronize reads the
 * followed files, writes the unsent texts over those that still match the local copy, then makes
 * the result the new local copy. Get and SetText touch memory alone, so the folder's state shows
 * only after a synchronisation.
 */
#include "platform/cloud.h"

#include "platform/files.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace zanto::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view RecordExtension = ".save";
constexpr std::string_view HeaderWord = "zanto-taco-record ";

// A half-synced file can end anywhere and still look like a save, so a record opens by saying how long it is.
std::string HeaderFor(std::string_view text)
{
    // The length is in bytes: the text "hello" is preceded by "zanto-taco-record 5" and a line
    // break.
    return fmt::format("{}{}\n", HeaderWord, text.size());
}

// A file without the header, such as the backup of an older version, is taken as it is.
CloudRecord ReadRecord(const fs::path& file)
{
    std::string text = ReadFile(file, CloudStore::LargestRecord).value_or("");
    // Asks whether the header word begins with the text's start, not the reverse, so an empty file
    // or one cut to "zanto-" also goes on to the check for damage.
    if (HeaderWord.starts_with(std::string_view(text).substr(0, HeaderWord.size()))) {
        // With no line break, npos + 1 wraps to 0; the header is then empty, matches no length and
        // the record is damaged.
        const std::size_t headerLength = text.find('\n') + 1;
        const std::string header = text.substr(0, headerLength);
        text.erase(0, headerLength);
        if (text.empty() || header != HeaderFor(text))
            return {CloudRecord::State::Damaged, {}};
    }
    return {CloudRecord::State::Readable, std::move(text)};
}

} // namespace

CloudStore::CloudStore(Mailbox& mailbox, fs::path folder)
    : m_Mailbox(mailbox), m_Events(mailbox), m_Folder(std::move(folder))
{
}

std::string CloudStore::Location() const
{
    std::error_code error;
    std::string whole = fs::absolute(m_Folder, error).lexically_normal().string();
    const char* home = std::getenv("HOME");
    // The slash keeps a home of /home/me from matching /home/mel/saves.
    if (home && *home && whole.starts_with(std::string(home) + '/'))
        return '~' + whole.substr(std::string_view(home).size());
    return whole;
}

CloudRecord CloudStore::Get(const std::string& key) const
{
    const auto record = m_LocalCopy.find(key);
    return record == m_LocalCopy.end() ? CloudRecord{} : record->second;
}

void CloudStore::SetText(const std::string& key, std::string text)
{
    m_Unsent[key] = std::move(text);
}

void CloudStore::Synchronize(std::function<void(bool)> done)
{
    const auto unsent = std::exchange(m_Unsent, {});
    Records records;
    bool success = ReadFolder(records);
    if (success) {
        // Upload stands left of the && so that every text is tried, even after one has failed.
        for (const auto& [key, text] : unsent)
            success = Upload(key, text, records) && success;
        // Has to follow the uploads, which compare with the old local copy. A refused record is
        // adopted as well, so setting its text again can succeed next time.
        Adopt(std::move(records));
    }
    m_Events.Post({CloudEvent::Kind::SynchronizeComplete, {}, success});
    m_Mailbox.Post([done = std::move(done), success] { done(success); });
}

bool CloudStore::ReadFolder(Records& records) const
{
    std::error_code error;
    fs::create_directories(m_Folder, error);
    for (const std::string& key : m_Followed) {
        const fs::path file = m_Folder / (key + std::string(RecordExtension));
        // A key with a slash would lead out of the folder. The link itself is tested, not its
        // target, so a dangling link counts as present rather than absent.
        if (!error && key.find('/') == std::string::npos && fs::exists(fs::symlink_status(file)))
            records[key] = ReadRecord(file);
    }
    if (error)
        spdlog::warn("Cannot read the cloud folder {}: {}", m_Folder.string(), error.message());
    return !error;
}

bool CloudStore::Upload(const std::string& key, const std::string& text, Records& records) const
{
    if (const auto current = records.find(key); current != records.end() && current->second != Get(key)) {
        spdlog::warn("The cloud record {} has changed since it was last read, and is left alone", key);
        return false;
    }
    const std::string contents = HeaderFor(text) + text;
    if (key.find('/') != std::string::npos || contents.size() > LargestRecord
        || !ReplaceFile(m_Folder / (key + std::string(RecordExtension)), contents, Durability::OnDisk))
        return false;
    // Adopt sees this as a difference from the old copy, so SavedDataChanged names the game's own
    // uploads too.
    records[key] = {CloudRecord::State::Readable, text};
    return true;
}

void CloudStore::Adopt(Records records)
{
    std::vector<std::string> changed;
    for (const auto& [key, record] : records) {
        if (record != Get(key))
            changed.push_back(key);
    }
    m_LocalCopy = std::move(records);
    if (!changed.empty())
        m_Events.Post({CloudEvent::Kind::SavedDataChanged, std::move(changed), true});
}

} // namespace zanto::platform
