#pragma once

#include "ui/popups/base_popup.h"

#include <array>

namespace zanto {

class UIScaleFadeAnim;

// The result of a random event. The player accepts it, doubles or avoids it with a video or chili coins, or, when the
// offer is made, refuses it for another.
class ZantaSuertePopup : public BasePopup {
public:
    // Where the buttons go, which depends on those that are present.
    struct ButtonPlaces {
        Vec2 accept;
        Vec2 video;
        Vec2 retry;
    };

    // Fills the pop-up while it is still hidden.
    void UpdatePanelInfo(TacoEventType type, float value, bool positive, bool enableExtra);
    void DisplayPopup(bool show, bool positiveFX, bool showPrem);
    void ClosePopup();

    void AcceptButton();
    void FreeButton();
    void PremiumButton();
    void ExtraButton();

    Canvas* m_CanvasResults = nullptr;
    Raycaster* m_RayCaster = nullptr;
    Image* m_EventHeader = nullptr;
    Label* m_EventTitle = nullptr;
    Image* m_EventIcon = nullptr;
    Image* m_TargetIcon = nullptr; // the ingredient or restaurant that the event falls on
    Node* m_TargetHolder = nullptr;
    Label* m_EventDescription2Lines = nullptr; // above a value line
    Label* m_EventDescription3Lines = nullptr;
    Node* m_BonusHolder = nullptr;
    Label* m_BonusHeader = nullptr;
    Label* m_BonusContent = nullptr;
    ParticleSystem* m_PrizeParticles = nullptr;
    ParticleSystem* m_PenaltyParticles = nullptr;
    UIScaleFadeAnim* m_PrizeAnimator = nullptr;

    Button* m_AcceptButton = nullptr;
    Button* m_FreeButton = nullptr;
    Label* m_FreeHeader = nullptr;
    Label* m_FreeContent = nullptr;
    Button* m_PremButton = nullptr;
    Label* m_PremiumHeader = nullptr;
    Label* m_PremiumContent = nullptr;
    Button* m_ExtraZantaSuerteButton = nullptr;
    std::array<std::array<ButtonPlaces, 2>, 2> m_Places; // [chili-coin button present][retry offered]

protected:
    void OnFirstFrame() override;

private:
    Vec2 m_OKBtnSize; // the accept button's own, beside the chili-coin button
    void EnablePremBtn(bool enable);
    void FillEventPopupData(bool useBonusHolder);
    Sprite TargetSprite() const;
    Routine ShowExtraZantaSuerteAnimation();

    TacoEventType m_EventType = TacoEventType::ZANTOTACO;
    float m_BonusValue = 0;
    bool m_PositiveEvent = false;
};

} // namespace zanto
