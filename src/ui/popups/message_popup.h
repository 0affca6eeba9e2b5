#pragma once

#include "ui/popups/base_popup.h"

#include <cstdint>

namespace zanto {

// Explains that an open restaurant is earning, with a live countdown of its open time.
class MessagePopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float secs, int idx);
    void SetCanvasVisible(bool show);
    void OKButtonClick();

    Canvas* m_PopupCanvas = nullptr;
    Raycaster* m_GraphRaycaster = nullptr;
    Label* m_Description = nullptr;
    Label* m_WorkTime = nullptr;

private:
    Routine RefreshWorkTime(std::uint8_t callID);
    void ShowWorkTime();

    bool m_Displayed = false;
    std::uint8_t m_CallID = 0;
    int m_ResID = 0;
};

} // namespace zanto
