#pragma once

#include "engine/component.h"

namespace zanto {

// Builds the game in a fixed order over several frames, at the start and again at every return from the background. The
// order in which the managers are set up lives here and nowhere else; each may rely on those before it.
class Conductor : public Component, public Single<Conductor> {
public:
    bool IsLoadingDone() const { return m_LoadingDone; }

    // Debug aids, which skip the usual checks
    void DeletePrefs();
    void HardReset();
    void NoTacos();
    void NoCoins();
    void MoarCoins();
    void MoarTacos();
    void EventNow();
    void MoarStars();

protected:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    Routine Initialize(bool cameFromPause);
    void LoadGameState(bool cameFromPause);
    Routine WaitForConsent();
    void GetAnalyticsUserConsent();
    void Finish();
    void Rebuild();

    Routine WaitForAwake();
    void SessionStart();
    void SessionEnd();

    bool m_CheetosFound = false;
    bool m_LoadingDone = false;
    bool m_ReturnedWhileBuilding = false;
    bool m_AnalyticsInitComplete = false;
};

} // namespace zanto
