/*
 * Carries the save and the player's progress to the platform. Signing in ends in
 * HandleOnPlayerConnected or HandleOnPlayerDisconnected, which tell GameSaveManager whether the
 * platform is ready. Saving writes the local save text to the cloud store and synchronises;
 * loading takes two calls, FetchSavedGames to synchronise and FetchGameFromCloud to read what the
 * store then holds. Achievements and scores are sent only while the player is authenticated.
 */
#include "services/cloud/game_save_binding.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "platform/cloud.h"
#include "platform/game_services.h"
#include "services/cloud/backup_record.h"
#include "services/cloud/game_save_manager.h"

namespace zanto {

// What the log calls the platform's own members; the platform names none.
namespace platform {

constexpr auto NamesOf(AuthState)
{
    using enum AuthState;
    return std::to_array<MemberName<AuthState>>({{Authenticating, "Authenticating"}, {Authenticated, "Authenticated"}});
}

} // namespace platform

using platform::Cloud;
using platform::CloudEvent;
using platform::CloudRecord;
using platform::GameServices;

void GameSaveBinding::OnEnable()
{
    GameServices().OnAuthChange(Guard([this](const platform::AuthChange& change) { OnAuthStatusChange(change); }));
    Cloud().OnEvent(OnCloudEvent);
}

void GameSaveBinding::OnDisable()
{
    GameServices().OnAuthChange(nullptr);
    Cloud().OnEvent(nullptr);
}

void GameSaveBinding::InitilalizeGameServices(const std::string& version)
{
    curVersion = version;
    // A player who is already authenticated goes straight to the connected path; otherwise the
    // result arrives later in OnAuthStatusChange.
    if (IsConnected())
        HandleOnPlayerConnected();
    else
        GameServices().Authenticate();
}

bool GameSaveBinding::IsConnected() const
{
    return GameServices().IsAuthenticated();
}

void GameSaveBinding::OnAuthStatusChange(const platform::AuthChange& change)
{
    // With an error present, the state is neither logged nor acted on.
    if (!change.error.empty()) {
        Log::Warn("[Game services] Cannot sign in: {}", change.error);
        HandleOnPlayerDisconnected();
        return;
    }
    Log::Info("[Game services] {}", EnumName(change.state));
    if (change.state == platform::AuthState::Authenticated)
        HandleOnPlayerConnected();
}

void GameSaveBinding::HandleOnPlayerConnected()
{
    GameServices().LoadAchievements(Guard([this](const std::vector<platform::AchievementStatus>& achievements) {
        for (const auto& [id, completed] : achievements) {
            Log::Info("[Game services] Achievement {}, completed: {}", id, completed);
            if (completed)
                m_CompletedAchievements.insert(id);
        }
        // Told from inside the callback, so the set of completed achievements is filled before the
        // manager counts the platform as initialised.
        GameSaveManager::Instance->PlatformInitialized(true);
    }));
}

void GameSaveBinding::HandleOnPlayerDisconnected()
{
    GameSaveManager::Instance->PlatformInitialized(false);
}

std::string GameSaveBinding::SaveKey() const
{
    // Version "3" gives zantotaco_v3. Another version reads and writes another record, so a copy
    // under the old key is not found by it.
    return fmt::format("{}_v{}", GAME_SAVE_KEY, curVersion);
}

void GameSaveBinding::SaveGame()
{
    // The text has to be in the store before the synchronisation that is to send it. The outcome
    // reaches the player through GameSaved.
    Cloud().SetText(SaveKey(), SaveDataManager::Instance->GetGameSaveStr());
    Cloud().Follow({SaveKey(), BACKUP_KEY});
    Cloud().Synchronize(Guard([](bool success) { GameSaveManager::Instance->GameSaved(success); }));
}

void GameSaveBinding::FetchSavedGames(std::function<void(bool)> callback)
{
    Cloud().Follow({SaveKey(), BACKUP_KEY});
    Cloud().Synchronize(Guard(std::move(callback)));
}

void GameSaveBinding::FetchGameFromCloud(const std::function<void(const std::string&, bool)>& callback) const
{
    // The copy under the current key wins; the backup is read only when that record is absent. A
    // record that is present but yields an empty text still reports notFound as false, which keeps
    // a damaged copy apart from a missing one. The callback runs before this method returns.
    if (const CloudRecord current = Cloud().Get(SaveKey()); current.state != CloudRecord::State::Absent)
        callback(current.text, false);
    else if (const CloudRecord backup = Cloud().Get(BACKUP_KEY); backup.state != CloudRecord::State::Absent)
        callback(ReadBackupRecord(backup.text), false);
    else
        callback({}, true);
}

void GameSaveBinding::TryUnlockAchievement(GSAchvType type)
{
    const std::string id(EnumName(type));
    // The set is filled at sign-in and not by the report below, so it spares only achievements
    // completed by then.
    if (!IsConnected() || m_CompletedAchievements.contains(id))
        return;
    Log::Info("[Game services] Unlocking {}", id);
    GameServices().ReportProgress(id, FULL_PERCENTAGE, [id](bool success) {
        Log::Info("[Game services] Reported {}. Success: {}", id, success);
    });
}

void GameSaveBinding::ReportScoreToLeaderBoard(GSLeaderBoardType type, std::int64_t score)
{
    if (!IsConnected())
        return;
    Log::Info("[Game services] Reporting {} to {}", score, EnumName(type));
    GameServices().ReportScore(std::string(EnumName(type)), score, [](bool success) {
        Log::Info("[Game services] On Report Score Complete. Success: {}", success);
    });
}

void GameSaveBinding::OnCloudEvent(const CloudEvent& event)
{
    // These handlers only log. The game acts on the callbacks given to Synchronize instead.
    switch (event.kind) {
    case CloudEvent::Kind::UserChanged: OnUserChange(); break;
    case CloudEvent::Kind::SavedDataChanged: OnSavedDataChange(event.changedKeys); break;
    case CloudEvent::Kind::SynchronizeComplete: OnSynchronizeComplete(event.success); break;
    }
}

void GameSaveBinding::OnUserChange()
{
    Log::Info("[Cloud] The user has changed");
}

void GameSaveBinding::OnSavedDataChange(const std::vector<std::string>& changedKeys)
{
    Log::Info("[Cloud] Changed by a synchronisation: {}", fmt::join(changedKeys, ", "));
}

void GameSaveBinding::OnSynchronizeComplete(bool success)
{
    Log::Info("[Cloud] Synchronised. Success: {}", success);
}

} // namespace zanto
