#include "platform/prefs.h"

#include "platform/prefs_database.h"

#include <spdlog/spdlog.h>

namespace zanto::platform {
namespace {

// A disk that is full now will be full in the next frame too, and a removed save is rare: once a second is soon enough
// for both, whatever the frame rate.
// A second of frames adds up to a hair less in floating point.
constexpr double SecondsBetweenLooks = 1 - 1e-4;

} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PrefsDatabase> database, std::function<DateTime()> now,
                                 std::function<std::string()> keepFolder)
    : m_Database(std::move(database)), m_Now(std::move(now)), m_KeepFolder(std::move(keepFolder)),
      m_Values(m_Database->TakeLoadedValues())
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
    // The start has just found the save, and a clock set back starts the second again.
    const DateTime now = m_Now();
    if (!m_LastLook || now < *m_LastLook)
        m_LastLook = now;
    const bool aSecondHasPassed = now - *m_LastLook >= SecondsBetweenLooks;
    if (aSecondHasPassed)
        m_LastLook = now;
    if (aSecondHasPassed || m_Trouble.empty())
        WriteChanges(aSecondHasPassed);
}

void PreferenceStore::Flush()
{
    WriteChanges(true);
    m_Database->Checkpoint();
}

bool PreferenceStore::WaitUntilOnDisk(std::chrono::milliseconds patience)
{
    return m_Database->WaitUntilOnDisk(patience);
}

void PreferenceStore::WriteChanges(bool looksForTheSave)
{
    // The whole game is in memory, so a save removed while the game runs is written again whole. The frames until the
    // next look go to the removed file, and are written again with the rest.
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
        if (m_Trouble.empty())
            m_WrittenBack = m_Now();
    }
    if (m_Trouble.empty()) {
        m_Changed.clear();
        if (wasInTrouble)
            spdlog::info("The game is being saved again");
    } else if (!wasInTrouble) {
        spdlog::error("The game cannot be saved: {}", m_Trouble);
    }
}

} // namespace zanto::platform
