#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Sets the cloud copy's played time against the local one before either replaces the other.
class CloudSaveConfirmationPopup : public BasePopup {
public:
    void SetupPopup(const std::string& preview, bool saveMode);
    Routine SetCanvasVisibleIn(float delay);
    void OkUploadClick();
    void OkDownloadClick();
    void CloseButtonClick();

    Canvas* m_Canvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_LoadDateTxt = nullptr;
    Node* m_ButtonSave = nullptr;
    Node* m_ButtonLoad = nullptr;
};

} // namespace zanto
