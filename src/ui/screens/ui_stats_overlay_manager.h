#pragma once

#include "engine/component.h"

namespace zanto {

class StatsMessageController;
class TacoLegacyAnimController;

// The frame shared by the statistics and achievements pages, with their tabs and the game-services button.
class UIStatsOverlayManager : public Component, public Single<UIStatsOverlayManager> {
public:
    void OpeningOverlay();
    void ClosingOverlay(bool stats);
    void SyncOverlayAnimations(bool up);

    void StatsButtonClick();
    void AchievementButtonClick();
    void GameServicesClick();

    // Raised with true for the statistics tab and false for the achievements tab.
    Event<bool> OnTabChanged;

    Camera* m_Camera = nullptr;
    TacoLegacyAnimController* m_CameraAnimController = nullptr;
    Canvas* m_StaticCanvas = nullptr;
    Raycaster* m_StaticGraphRay = nullptr;
    StatsMessageController* m_StatsMessageController = nullptr;
    Button* m_GameServicesBtn = nullptr;
    Image* m_GameServicesIcon = nullptr;
    bool m_OverlayDisplayed = false;
    bool m_OnStats = false;

private:
    void SetDisplayed(bool displayed);
    void ShowTab(bool stats);
    Routine TryHideOverlay();
};

} // namespace zanto
