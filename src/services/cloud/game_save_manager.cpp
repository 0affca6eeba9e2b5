/*
 * Decides what happens between the local save and its cloud copy. SaveGame and LoadGame take the
 * same path: fetch the copy, check it, build a preview and let the player confirm; the saveMode
 * flag travels along and tells the two apart. After that the local save is uploaded, or the text
 * held in fetchedData is restored. Results and failures end in the error popup, whose closing
 * comes back through ErrorPopupClosed.
 */
#include "services/cloud/game_save_manager.h"

#include "core/save/readed_data.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "platform/game_services.h"
#include "services/cloud/cloud_save_popup.h"
#include "services/cloud/game_save_binding.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

constexpr std::string_view SaveStringOpening = "CreatedData$S$DONE";

// Played time, the run's counters and several timers reach the store at each full tick: the cloud takes them as they
// are in this frame.
void BringLocalSaveUpToDate()
{
    GameData::Instance->ExitProtocol(false);
}

} // namespace

void GameSaveManager::Init()
{
    if (platform::GameServices().IsAvailable())
        m_GameSaveBinding->InitilalizeGameServices(GameSaveVersion);
}

void GameSaveManager::PlatformInitialized(bool init)
{
    m_Initialized = init;
    PopUpManager::Instance->m_CloudSavePP->SetButtonsActive(init);
}

bool GameSaveManager::IsGameServicesConnected() const
{
    return m_GameSaveBinding->IsConnected();
}

void GameSaveManager::AndroidConnect()
{
    SaveDataManager::Instance->SaveUserGameServicesPermissions(GameSaveBinding::ToggleConection());
}

void GameSaveManager::Synchronize(std::function<void(bool)> callback)
{
    m_GameSaveBinding->FetchSavedGames(std::move(callback));
}

void GameSaveManager::FetchFor(bool saveMode)
{
    m_GameSaveBinding->FetchGameFromCloud([this, saveMode](const std::string& gameSave, bool notFound) {
        ProcessGameSaveFetchResult(gameSave, saveMode, notFound);
    });
}

void GameSaveManager::ProcessGameSaveFetchResult(const std::string& gameSave, bool saveMode, bool notFound)
{
    // Only a save that finds no copy at all uploads without asking. An empty text without notFound
    // means a damaged copy, and saving then fails rather than overwriting it. A load that finds
    // nothing reports GameSaveNFound.
    if (!gameSave.empty())
        ShowGameSyncConfirmation(gameSave, saveMode);
    else if (saveMode && notFound)
        UploadLocalToCloud();
    else
        GameLoadFailed(notFound);
}

void GameSaveManager::ShowGameSyncConfirmation(const std::string& data, bool saveMode)
{
    const std::string preview = BuildPreviewFromString(data);
    // Kept because the confirmation popup gets the preview and not the text, which
    // DownloadCloudToLocal needs later.
    fetchedData = data;
    if (preview.empty())
        GameLoadFailed(false);
    else
        PopUpManager::Instance->DisplaySyncConfirmationPopup(preview, saveMode);
}

std::string GameSaveManager::BuildPreviewFromString(const std::string& source)
{
    ReadedData cloud;
    // The tests run left to right, so the text is parsed only after its opening and its types have
    // passed. An empty preview makes the caller report a failed load.
    if (!source.starts_with(SaveStringOpening) || !SaveDataManager::HasOnlyExportedTypes(source)
        || !cloud.ReadData(source))
        return {};
    // Without this, the local time shown beside the cloud's would lag by whatever has not reached
    // the store yet.
    BringLocalSaveUpToDate();
    return fmt::format("Total Played Time\nCloud:{}\nLocal: {} ", cloud.m_PlayedTime,
                       SaveDataManager::Instance->GetPlayedTime());
}

void GameSaveManager::UploadLocalToCloud()
{
    BringLocalSaveUpToDate();
    m_GameSaveBinding->SaveGame();
}

void GameSaveManager::DownloadCloudToLocal()
{
    ProcessSerializedGameSave(fetchedData, false);
}

void GameSaveManager::ProcessSerializedGameSave(const std::string& gameSave, bool notFound)
{
    if (gameSave.empty())
        GameLoadFailed(notFound);
    else
        SaveDataManager::Instance->SetupAndRestartGameSaveStr(gameSave);
}

void GameSaveManager::GameLoadFailed(bool notFound)
{
    PopUpManager::Instance->DisplayCloudSaveErrorPopup(notFound ? ErrorType::GameSaveNFound : ErrorType::GameLoadFail);
}

void GameSaveManager::GameSaved(bool success)
{
    PopUpManager::Instance->DisplayCloudSaveErrorPopup(success ? ErrorType::GameSaveSuccess : ErrorType::GameSaveFail);
}

void GameSaveManager::ErrorPopupClosed(ErrorType error)
{
    CloudSavePopup& screen = *PopUpManager::Instance->m_CloudSavePP;
    // After a failed save the buttons follow the connection again; a successful one closes the
    // whole screen. Other results leave the screen as it is.
    if (error == ErrorType::GameSaveFail)
        screen.SetButtonsActive(IsGameServicesConnected());
    else if (error == ErrorType::GameSaveSuccess)
        screen.CloseButtonClick();
}

void GameSaveManager::ShowAchievements() const
{
    if (IsGameServicesConnected())
        platform::GameServices().Show(platform::ProfileScreen::Achievements);
}

void GameSaveManager::ShowLeaderboards() const
{
    if (IsGameServicesConnected())
        platform::GameServices().Show(platform::ProfileScreen::Leaderboards);
}

void GameSaveManager::TryUnlockAchievement(GSAchvType type)
{
    m_GameSaveBinding->TryUnlockAchievement(type);
}

void GameSaveManager::ReportScoreToLeaderBoard(GSLeaderBoardType type, std::int64_t score)
{
    m_GameSaveBinding->ReportScoreToLeaderBoard(type, score);
}

} // namespace zanto
