/*
 * Declares the offer's window, which is filled by UpdatePanelInfo and then shown by DisplayPopup.
 */
#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

class UIScaleFadeAnim;

// Offers the free taco tapper for a video.
class FreeTacoTapperPopup : public BasePopup {
public:
    void DisplayPopup(bool show);
    void UpdatePanelInfo();
    void FillEventPopupData(bool useBonusHolder);

    // The two buttons.
    void FreeButton();
    void ClosePopup();

    Canvas* m_CanvasFreeTacoTapperPopup = nullptr;
    Raycaster* m_RayCaster = nullptr;
    Image* m_EventHeader = nullptr; // the ribbon
    Label* m_EventTitle = nullptr;  // its words
    Image* m_EventIcon = nullptr;
    // FillEventPopupData puts the text in one of these two and empties the other.
    Label* m_EventDescription2Lines = nullptr;
    Label* m_EventDescription3Lines = nullptr;
    // This and m_NotContent are filled while no video is available, when m_WatchContent is empty.
    Label* m_NotHeader = nullptr;
    Label* m_NotContent = nullptr;
    Label* m_WatchContent = nullptr;
    Label* m_CancelContent = nullptr;
    ParticleSystem* m_PrizeParticles = nullptr;
    Button* m_VideoAddButton = nullptr;
    Button* m_CancelButton = nullptr;
    UIScaleFadeAnim* m_PrizeAnimator = nullptr;

private:
    // Runs on each showing, so the button reflects availability at that moment.
    void LabelButtons();
};

} // namespace zanto
