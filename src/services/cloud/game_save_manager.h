#pragma once

#include "core/base/taco_base.h"

namespace zanto {

class GameSaveBinding;

// The game's way to the cloud copy of its save, and to the achievements and leaderboards of the game services.
class GameSaveManager : public TacoBase, public Single<GameSaveManager> {
public:
    // Signing in
    void Init();
    void PlatformInitialized(bool init);
    bool IsGameServicesConnected() const;
    void AndroidConnect();

    // The requests of the cloud-save screen
    void Synchronize(std::function<void(bool success)> callback);
    void SaveGame() { FetchFor(true); }
    void LoadGame() { FetchFor(false); }
    void ProcessGameSaveFetchResult(const std::string& gameSave, bool saveMode, bool notFound);
    void ShowGameSyncConfirmation(const std::string& data, bool saveMode);
    // Empty when the source is not a whole save.
    std::string BuildPreviewFromString(const std::string& source);

    // Once the player has confirmed
    void UploadLocalToCloud();
    void DownloadCloudToLocal();
    void ProcessSerializedGameSave(const std::string& gameSave, bool notFound);

    // Results
    void GameLoadFailed(bool notFound);
    void GameSaved(bool success);
    void ErrorPopupClosed(ErrorType error);

    // Game services
    void ShowAchievements() const;
    void ShowLeaderboards() const;
    void TryUnlockAchievement(GSAchvType type);
    void ReportScoreToLeaderBoard(GSLeaderBoardType type, std::int64_t score);

    GameSaveBinding* m_GameSaveBinding = nullptr;
    std::string GameSaveVersion = "3";
    bool m_Initialized = false;
    std::string fetchedData;

private:
    void FetchFor(bool saveMode);
};

} // namespace zanto
