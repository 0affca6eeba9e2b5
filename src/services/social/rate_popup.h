#pragma once

#include "services/social/outside_addresses.h"
#include "ui/popups/base_popup.h"

namespace zanto {

class ImageAnim;

// A talking cactus who asks for a rating, and is not above a bribe.
class RatePopup : public BasePopup, public Single<RatePopup> {
public:
    struct Page;

    void DisplayRatePopup(bool forced);
    Routine ShowRateDelay(float delay);
    void SetCanvasVisible(bool visible);
    void SetupRatePopup();

    // Buttons
    void YesClicked();
    void NoClicked();
    void FacebookClicked();
    void TwitterClick();

    void EnableFacebookIcon(bool enable);
    void EnableTwitterIcon(bool enable);
    void EnableYesButton(bool enable);
    void EnableNoButton(bool enable);
    void YesLabel(std::string_view group, std::string_view key);
    void NoLabel(std::string_view group, std::string_view key);

    OutsideAddresses m_Addresses;
    int m_CoinBribe = 10;
    bool m_HasRated = false;
    int m_State = 0; // the step of the dialogue

    Canvas* m_RateCanvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    ImageAnim* m_CactusSpeak = nullptr;
    Label* m_RateText = nullptr;
    Button* m_ButtonYes = nullptr;
    Button* m_ButtonNo = nullptr;
    Button* m_ButtonFacebook = nullptr;
    Button* m_ButtonTwitter = nullptr;
    Image* m_BtnFacebookIcon = nullptr;
    Image* m_BtnTwitterIcon = nullptr;
    Label* m_TxtBtnYes = nullptr;
    Label* m_TxtBtnNo = nullptr;
    Sprite m_UsableFace; // of the yes button, which leads nowhere when the game has no page in an app store
    Sprite m_UnusableFace;

private:
    void Show(const Page& page);
    void PayBribe();
    void OpenAndClose(const std::string& address);
    void Close();
};

} // namespace zanto
