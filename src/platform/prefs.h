#pragma once

#include "platform/date_time.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace zanto::platform {

class PrefsDatabase;

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

// The game's only storage: typed values by key. They live in memory, and all the changes of a frame reach the disk
// together at its end, so a crash never keeps a payment and loses what it bought.
class PreferenceStore {
public:
    // `now` is the clock that paces the looks for a removed save and the tries of a refused commit, once a second.
    // `keepFolder` makes the data folder again if it was removed while the game ran, and says why it cannot.
    PreferenceStore(std::unique_ptr<PrefsDatabase> database, std::function<DateTime()> now,
                    std::function<std::string()> keepFolder = {});
    ~PreferenceStore();

    // Reading. A key that is absent, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    // Every key with its typed value, sorted by key.
    const PrefTable& All() const { return m_Values; }

    // Writing. A value replaces the key's earlier one, whatever its type.
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, PrefValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last commit, all or none. After a failure they are kept and tried again later.
    void Commit();
    // Commits at once and waits until the disk has everything.
    void Flush();
    // Waits until every commit so far is on the disk, for `patience` at most, and says whether it is. Without it the
    // disk has them within about a second.
    bool WaitUntilOnDisk(std::chrono::milliseconds patience);
    // Why the changes are not reaching the disk; empty while all is well. It is set by the first commit that fails and
    // cleared by the next that succeeds. A start whose save cannot be committed never gets this far: it is refused.
    const std::string& Trouble() const { return m_Trouble; }
    // When the game last wrote itself back into a data folder that was removed while it ran.
    std::optional<DateTime> WrittenBack() const { return m_WrittenBack; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void WriteChanges(bool looksForTheSave);

    std::unique_ptr<PrefsDatabase> m_Database;
    std::function<DateTime()> m_Now;
    std::function<std::string()> m_KeepFolder;
    PrefTable m_Values;
    PrefKeys m_Changed;
    std::string m_Trouble;
    std::optional<DateTime> m_LastLook;
    std::optional<DateTime> m_WrittenBack;
};

PreferenceStore& Prefs();

} // namespace zanto::platform
