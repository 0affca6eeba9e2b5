#pragma once

#include "platform/mailbox.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zanto::platform {

struct CloudRecord {
    enum class State {
        Absent,
        Readable,
        Damaged, // there is a file, but it is empty, cut short, far too long or cannot be read
    };

    State state = State::Absent;
    std::string text;

    bool operator==(const CloudRecord&) const = default;
};

struct CloudEvent {
    enum class Kind { UserChanged, SavedDataChanged, SynchronizeComplete };

    Kind kind;
    std::vector<std::string> changedKeys;
    bool success = true;
};

// The desktop's cloud: a folder that the player can put on any synced drive, with a file "<key>.save" per record.
// The game works on a local copy, which only Synchronize exchanges with the folder.
class CloudStore {
public:
    static constexpr std::size_t LargestRecord = 1 << 20;

    CloudStore(Mailbox& mailbox, std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return m_Folder; }
    // The folder as a player would type it: in full, with "~" for the home folder.
    std::string Location() const;
    void OnEvent(std::function<void(CloudEvent)> handler) { m_Events.Set(std::move(handler)); }

    // The records that the game deals in. Only these are read: the folder may be shared with anything.
    void Follow(std::vector<std::string> keys) { m_Followed = std::move(keys); }
    // The record as the last synchronisation found or left it.
    CloudRecord Get(const std::string& key) const;
    // Takes effect at the next synchronisation, or not at all if that one fails.
    void SetText(const std::string& key, std::string text);
    // Writes what was set and reads the rest. It fails rather than overwrite a record that this game has not seen.
    void Synchronize(std::function<void(bool success)> done);

private:
    using Records = std::map<std::string, CloudRecord>;

    bool ReadFolder(Records& records) const;
    bool Upload(const std::string& key, const std::string& text, Records& records) const;
    void Adopt(Records records);

    Mailbox& m_Mailbox;
    EventChannel<CloudEvent> m_Events;
    std::filesystem::path m_Folder;
    Records m_LocalCopy;
    std::map<std::string, std::string> m_Unsent;
    std::vector<std::string> m_Followed;
};

CloudStore& Cloud();

} // namespace zanto::platform
