#include "platform/prefs.h"

#include "platform/prefs_database.h"

#include <spdlog/spdlog.h>

namespace zanto::platform {
namespace {

// A disk that is full now will be full in the next frame too: try about once a second.
constexpr int CommitsBetweenRetries = 60;

} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PrefsDatabase> database, std::function<std::string()> keepFolder)
    : m_Database(std::move(database)), m_KeepFolder(std::move(keepFolder)), m_Values(m_Database->TakeLoadedValues())
{
}

PreferenceStore::~PreferenceStore() = default;

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const
{
    const auto entry = m_Values.find(key);
    return entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const
{
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, PrefValue value)
{
    const auto entry = m_Values.find(key);
    if (entry == m_Values.end())
        m_Values.emplace(key, std::move(value));
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;
    m_Changed.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    if (const auto entry = m_Values.find(key); entry != m_Values.end())
        m_Changed.insert(std::move(m_Values.extract(entry).key()));
}

void PreferenceStore::DeleteAll()
{
    for (const auto& [key, value] : m_Values)
        m_Changed.insert(key);
    m_Values.clear();
}

void PreferenceStore::Commit()
{
    const bool looksForTheSave = ++m_CommitsSinceLook >= CommitsBetweenRetries;
    if (m_CommitsUntilRetry > 0)
        --m_CommitsUntilRetry;
    else
        WriteChanges(looksForTheSave);
}

void PreferenceStore::Flush()
{
    WriteChanges(true);
    m_Database->Checkpoint();
}

void PreferenceStore::WriteChanges(bool looksForTheSave)
{
    // The whole game is in memory, so a save removed while the game runs is written again whole. Once a second is
    // soon enough to look: the frames between go to the removed file, and are written again with the rest.
    if (looksForTheSave)
        m_CommitsSinceLook = 0;
    const bool isGone = looksForTheSave && m_Database->IsGone();
    if (m_Changed.empty() && !isGone)
        return;

    const bool wasInTrouble = !m_Trouble.empty();
    if (!isGone) {
        m_Trouble = m_Database->Write(m_Values, m_Changed);
    } else {
        m_Trouble = m_KeepFolder ? m_KeepFolder() : std::string();
        if (m_Trouble.empty())
            m_Trouble = m_Database->WriteAnew(m_Values);
    }
    if (m_Trouble.empty()) {
        m_Changed.clear();
        m_CommitsUntilRetry = 0;
        if (wasInTrouble)
            spdlog::info("The game is being saved again");
    } else {
        m_CommitsUntilRetry = CommitsBetweenRetries;
        if (!wasInTrouble)
            spdlog::error("The game cannot be saved: {}", m_Trouble);
    }
}

} // namespace zanto::platform
