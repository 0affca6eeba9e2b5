#pragma once

#include "engine/component.h"

namespace zanto {

// The place of the other phone platform's own saved-game service. Saves go through the cloud store on every platform,
// so its operations move no data.
class IOSGameSaveBinding : public Component {
public:
    void SaveGame() { IOS_Save(); }
    void LoadSavedGame() { IOS_Load(); }
    void IOS_Save() { }
    void IOS_Load() { }
    void FetchSavedGames() { Start(WaitToFetch()); }

    bool m_ResolvingConflict = false;
    std::string m_SaveName = "ZantoTaco_GameSave";
    float m_DelayToFetch = 1;
    std::function<void(bool)> DelegateOnGameSaveFinished;
    std::function<void(bool)> DelegateOnGameFetched;
    std::function<void(bool)> DelegateOnGameLoadFinished;

private:
    Routine WaitToFetch() { co_await Seconds(m_DelayToFetch); }
};

} // namespace zanto
