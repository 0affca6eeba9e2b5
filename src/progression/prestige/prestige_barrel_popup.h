#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// The prestige barrel: bought blind, lifted to the top of its slider and dropped. Its restaurant is drawn and raised
// together with the payment, so that nothing can come between the two; the throw only reveals it.
class PrestigeBarrelPopup : public BasePopup {
public:
    void TryBuyBarrel();
    // Opens a barrel without charging for it; false when the layer refuses.
    bool DisplayPrestigeBarrelPopup(bool _forced);
    void ShowBarrel();
    void Reinitialize();

    // The slider's events
    void CheckValue();
    void BarrelPressed();
    void BarrelReleased();

    void BreakBarrel();
    void ForceQuit() override;
    void ClosingPopupProcedure();
    void SetCanvasVisible(bool _visible);

    Canvas* m_PrestigeCanvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    Slider* m_BarrelSlider = nullptr;
    Animator* m_BarrelAnimator = nullptr;
    Animator* m_HolderAnim = nullptr;
    Node* m_PrestigeInstructions = nullptr;
    Button* m_PrestigeBtnOK = nullptr;
    Label* m_PrestigeResult = nullptr;
    Node* m_RestHolder = nullptr;
    Image* m_RestIcon = nullptr;

    Image* m_BarrelShadow = nullptr;
    Color m_TintLowest;
    Color m_TintHighest;
    float m_ShadowScaleLowest = 1;
    float m_ShadowScaleHighest = 1;

    ParticleSystem* m_BarrelBits = nullptr;
    ParticleSystem* m_BarrelScreen = nullptr;
    ParticleSystem* m_BarrelDust = nullptr;
    ParticleSystem* m_PrestigeParticles = nullptr;

    int m_WinnerRest = 0;

protected:
    void OnFrame(float dt) override;

private:
    void Land();
    void ShowResult(bool show);
    void VisitWinner() const;

    bool m_IsOpen = false;
    bool m_FirstLevel = false;
    bool m_FreeFall = false;
    bool m_MaxHeight = false; // it was lifted all the way, and will break on landing
    float m_DownSpeed = 0;    // of the slider, per frame
};

} // namespace zanto
