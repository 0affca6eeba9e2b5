#pragma once

#include "ui/popups/base_popup.h"

#include <string>

namespace zanto {

// The page of text that the guide talks through, with its one button.
class TutorialPopup : public BasePopup {
public:
    enum class TxtType { Mid, Top, Big, MAX };

    void SetCanvasVisible(bool visible);
    void ForceQuit() override;

    void SetTexts(const std::string& description, const std::string& button);
    // A page of the welcome for a save from the first version; pages 3 to 8 list what it was worth.
    void SetLoyaltyTexts(const std::string& description, const std::string& button, int layout);
    void SetCoreTxts(const std::string& text, TxtType type);
    void SetupHolderNIcon(bool enabled, int iconIdx);

    Canvas* m_TutoSmallCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_BigText = nullptr;
    Label* m_MidText = nullptr;
    Label* m_TopText = nullptr;
    Label* m_ButtonText = nullptr;
    Label* m_InfoText = nullptr;
    Image* m_InfoHolder = nullptr;
    Image* m_InfoIcon = nullptr;
    Node* m_BtnRekt = nullptr;
    Vec2 m_ButtonPositions; // the button's height: x on the guide's pages, y on the loyalty pages
};

} // namespace zanto
