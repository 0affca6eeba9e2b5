#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// The cloud-save screen. It synchronises each time it opens and offers Save and Load only once that has worked, so that
// a new device cannot overwrite a copy it has not seen.
class CloudSavePopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float delay);
    void SetCanvasVisible(bool visible);
    void SetButtonsActive(bool active);
    void OnSynchonizeComplete(bool success);
    void ForceQuit() override { SetCanvasVisible(false); }

    // Buttons
    void SaveClick();
    void Loadlick();
    void ConnectButtonClick();
    void CloseButtonClick();

    Canvas* m_Canvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    Label* m_Instructions_Success = nullptr;
    Label* m_Instructions_Failed = nullptr;
    Button* m_LoadBtn = nullptr;
    Button* m_SaveBtn = nullptr;
    Node* m_ContextCloudConnectionSuccess = nullptr;
    Node* m_ContextCloudConnectionFailed = nullptr;
    Node* m_ContextConnecting = nullptr;

private:
    void Connect();
    void ShowContext(const Node* context);

    bool m_SignedIn = false;
};

} // namespace zanto
