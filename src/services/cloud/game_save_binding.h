#pragma once

#include "core/base/taco_base.h"

#include <set>

namespace zanto {

class IOSGameSaveBinding;

namespace platform {
struct AuthChange;
struct CloudEvent;
} // namespace platform

// Speaks to the platform's cloud store and game services on behalf of GameSaveManager.
class GameSaveBinding : public Component {
public:
    static constexpr const char* GAME_SAVE_KEY = "zantotaco";
    static constexpr const char* BACKUP_KEY = "LEGACY_BACKUP";
    static constexpr double FULL_PERCENTAGE = 100.0;

    // Signing in
    void InitilalizeGameServices(const std::string& version);
    bool IsConnected() const;
    // The player cannot sign out, so there is nothing to toggle.
    static bool ToggleConection() { return false; }

    // The cloud copy
    std::string SaveKey() const;
    void SaveGame();
    void FetchSavedGames(std::function<void(bool success)> callback);
    // An empty text without `notFound` means that there is a copy, but a damaged one.
    void FetchGameFromCloud(const std::function<void(const std::string& gameSave, bool notFound)>& callback) const;

    // Game services
    void TryUnlockAchievement(GSAchvType type);
    void ReportScoreToLeaderBoard(GSLeaderBoardType type, std::int64_t score);

    std::string curVersion;
    IOSGameSaveBinding* m_IOSGameSaveBinding = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAuthStatusChange(const platform::AuthChange& change);
    void HandleOnPlayerConnected();
    void HandleOnPlayerDisconnected();
    static void OnCloudEvent(const platform::CloudEvent& event);
    static void OnUserChange();
    static void OnSavedDataChange(const std::vector<std::string>& changedKeys);
    static void OnSynchronizeComplete(bool success);

    std::set<std::string> m_CompletedAchievements; // as they were at sign-in
};

} // namespace zanto
