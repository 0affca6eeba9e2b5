#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Says what the players' forum is good for before it opens.
class RedditAdvicePopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float delay);
    void SetCanvasVisible(bool visible);
    void OKButtonClick();
    void CancelButtonClick();

    std::string m_ForumAddress;
    Canvas* m_PopupCanvas = nullptr;
    Raycaster* m_GraphRaycaster = nullptr;
    Label* m_Description = nullptr;
};

} // namespace zanto
