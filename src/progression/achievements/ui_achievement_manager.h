#pragma once

#include "core/base/taco_base.h"

namespace zanto {

class TextMeshAnimated;

// The achievements page: the list, the box that describes the selected one, the medal count and the progress bar.
class UIAchievementManager : public TacoBase, public Single<UIAchievementManager> {
public:
    void DisplayOverlay(bool display);
    void ResetOverlaySlider();
    void SelectAnAchievement(int idx);
    void UpdateSelection();
    void UpdateMedals();

    Canvas* m_StaticCanvas = nullptr;
    Canvas* m_SliderCanvas = nullptr;
    Raycaster* m_SliderGraphRay = nullptr;
    ScrollView* m_Scroll = nullptr;

    CanvasGroup* m_InfoGroup = nullptr;
    Label* m_TextAchName = nullptr;
    Label* m_TextAchDesc = nullptr;
    Label* m_TextStarMedals = nullptr;
    Image* m_ImageAchLevel = nullptr;
    TextMeshAnimated* m_MedalsCount = nullptr;
    Image* m_ProgressionBarFiller = nullptr;
    Label* m_TexProgressionVal = nullptr;

    int m_PreviousSelected = -1;
};

} // namespace zanto
