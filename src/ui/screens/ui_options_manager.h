#pragma once

#include "core/base/taco_base.h"

#include <array>

namespace zanto {

class UIToggleButton;

// The options overlay. Its notification switches appear once the player has been asked about notifications, and are
// saved when the overlay closes.
class UIOptionsManager : public TacoBase, public Single<UIOptionsManager> {
public:
    void OpeningOverlay();
    void ClosingOverlay();

    void FirstNotifClick() { FlipNotification(FirstRestaurant); }
    void LastNotifClick() { FlipNotification(LastRestaurant); }
    void ProcessNotifStatus();
    // Saves the notification switches changed since the screen opened. Closing the screen does it, and so must
    // whatever reloads the scene while the screen is open.
    void SaveChangedNotifs();
    void UnlockNotificationPermissions(bool okPressed);
    void CloudSaveClick();
    void EnableCactus(bool enable);

    Canvas* m_OverlayCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    std::array<Button*, 2> m_NotificationBtns{};
    std::array<Image*, 2> m_NotificationIcons{};
    std::array<UIToggleButton*, 2> m_ToggleBtns{};
    std::array<Label*, 2> m_NotificationDescriptions{};
    Image* m_NotificationBelt = nullptr;
    Label* m_NotificationLabel = nullptr;
    Button* m_CactusBtn = nullptr;
    Image* m_CactusImage = nullptr;
    Label* m_TxtVersion = nullptr;
    std::string m_Version;

    bool m_OverlayDisplayed = false;
    bool m_NotifsPermissions = false;

protected:
    void OnFirstFrame() override;

private:
    enum Notification { FirstRestaurant, LastRestaurant };

    void ShowNotificationSection();
    void FlipNotification(Notification which);
    Routine TryHideOverlay();

    std::array<bool, 2> m_NotifsValues{};
    bool m_DirtyNotifs = false;
};

} // namespace zanto
