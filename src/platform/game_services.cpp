/*
 * Keeps achievements and best scores in two maps that are written together to one JSON file.
 * Authenticate reads the file; after that, ReportProgress and ReportScore both go through
 * KeepBest, which changes its map only for a higher value and then saves. Callbacks are handed to
 * the mailbox instead of being called directly. Reports that come before signing in has finished
 * are not kept.
 */
#include "platform/game_services.h"

#include "platform/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace zanto::platform {
namespace {

constexpr double CompletePercent = 100;
constexpr std::size_t LargestProfile = 64 << 10;

} // namespace

PlayerProfile::PlayerProfile(Mailbox& mailbox, std::filesystem::path file)
    : m_Mailbox(mailbox), m_AuthChanges(mailbox), m_ScreenRequests(mailbox), m_File(std::move(file))
{
}

void PlayerProfile::Authenticate()
{
    // A profile that is already signed in is not read again. After a failure the flag stays false,
    // so another call tries the file once more.
    const std::string error = m_Authenticated ? "" : Load();
    m_AuthChanges.Post({AuthState::Authenticating, error});
    if (!error.empty())
        return;
    // The flag is set by a message of its own, posted between the two changes of state, and not as
    // soon as the file is read.
    m_Mailbox.Post([this] { m_Authenticated = true; });
    m_AuthChanges.Post({AuthState::Authenticated, {}});
}

void PlayerProfile::LoadAchievements(std::function<void(const std::vector<AchievementStatus>&)> done)
{
    std::vector<AchievementStatus> achievements;
    // The callback gets a copy made now, which later reports do not alter. Only achievements with
    // a reported progress are in it.
    for (const auto& [id, percent] : m_Progress)
        achievements.push_back({id, percent >= CompletePercent});
    m_Mailbox.Post([done = std::move(done), achievements = std::move(achievements)] { done(achievements); });
}

template <typename Value>
void PlayerProfile::KeepBest(std::map<std::string, Value>& table, const std::string& id, Value value, Done done)
{
    if (m_Authenticated) {
        const auto best = table.find(id);
        // An equal or lower value leaves the table alone: with 40 stored, a report of 30 changes
        // nothing and 55 replaces it.
        if (best == table.end() || best->second < value) {
            table[id] = value;
            m_Unsaved = true;
        }
        // The flag outlasts a failed save, so the next report on either table tries again, even
        // one that brings no new best.
        if (m_Unsaved)
            m_Unsaved = !Save();
    }
    // Success means that nothing is waiting to be saved, so a report that beat no record succeeds
    // as well.
    m_Mailbox.Post([done = std::move(done), success = m_Authenticated && !m_Unsaved] { done(success); });
}

void PlayerProfile::ReportProgress(const std::string& id, double percent, Done done)
{
    KeepBest(m_Progress, id, percent, std::move(done));
}

bool PlayerProfile::IsCompleted(const std::string& id) const
{
    const auto progress = m_Progress.find(id);
    return progress != m_Progress.end() && progress->second >= CompletePercent;
}

void PlayerProfile::ReportScore(const std::string& board, std::int64_t score, Done done)
{
    KeepBest(m_BestScores, board, score, std::move(done));
}

std::optional<std::int64_t> PlayerProfile::BestScore(const std::string& board) const
{
    const auto best = m_BestScores.find(board);
    return best == m_BestScores.end() ? std::nullopt : std::optional(best->second);
}

// A damaged profile is set aside and a new one begun. Returns why not even that was possible, or nothing.
std::string PlayerProfile::Load()
{
    std::error_code error;
    // No file yet is no error: the profile simply starts without entries.
    if (!std::filesystem::exists(m_File, error))
        return {};
    try {
        const auto profile = nlohmann::json::parse(ReadFile(m_File, LargestProfile).value_or(""));
        // A missing key throws here just as broken JSON does in parse, and a value of the wrong
        // type throws in get_to, so all of them end in the same handler.
        profile.at("achievements").get_to(m_Progress);
        profile.at("bestScores").get_to(m_BestScores);
        return {};
    } catch (const nlohmann::json::exception&) {
        const auto aside = NameForDamaged(m_File);
        std::filesystem::rename(m_File, aside, error);
        if (error)
            return "the profile is damaged and cannot be set aside: " + error.message();
        spdlog::warn("{} is damaged; it is kept as {}", m_File.string(), aside.filename().string());
        return {};
    }
}

bool PlayerProfile::Save() const
{
    // The two keys have to match those that Load asks for; otherwise the next start would take the
    // profile for damaged.
    const nlohmann::json profile = {{"achievements", m_Progress}, {"bestScores", m_BestScores}};
    return ReplaceFile(m_File, profile.dump(2) + '\n', Durability::Relaxed);
}

} // namespace zanto::platform
