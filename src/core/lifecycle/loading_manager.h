#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

// The overlay that covers the game while it starts, and the full-screen fades drawn on it: to and from white or black,
// and the curtain of pots before a random event. Every fade takes one second.
class LoadingManager : public TacoBase, public Single<LoadingManager> {
public:
    // The overlay
    // Works only until the overlay has faded out for the first time.
    void Show();
    void Hide();
    void SetLoadingEnabled(bool enabled);

    // Fades
    void ShowWhiteFade(bool white);
    void HideWhiteFade(bool white);
    // The curtain fades in, stays for a while and fades out.
    void ShowPotsFade(bool showPots, float secondsShown, bool plus);
    void HidePotsFade();
    void ShowFadeToBlack();
    // The black image fades away.
    void ActivateFadeToBlack();

    // Set by the scene
    Camera* m_LoadingCamera = nullptr;
    Canvas* m_LoadingCanvas = nullptr;
    Raycaster* m_LoadingGraphRay = nullptr;
    std::vector<CanvasGroup*> m_FadeReferences; // the title screen
    Image* m_HelperFade = nullptr;
    Image* m_FadeToBlack = nullptr;
    CanvasGroup* m_ZantaSuerteImage = nullptr; // the curtain's message
    CanvasGroup* m_m_ZantaSuertePots = nullptr;
    CanvasGroup* m_ZantaSuertePlusPots = nullptr;
    Sprite m_WhiteSprite;
    Sprite m_ZantaSuerteBGSprite;
    Sprite m_ZantaSuertePlusBGSprite;

protected:
    void OnFrame(float dt) override;

private:
    void StepFadeFromBlack(float dt);
    void StepOverlayFade(float dt);
    void StepHelperFade(float dt);
    void BeginHelperFade(FadeType type, const Sprite& sprite, Color color, float alpha);
    void SwitchOffUnlessFading();
    void SetHelperAlpha(float alpha);
    void SetOverlayAlpha(float alpha);
    void ShowPots(bool normal, bool plus);

    bool m_ShowFadeOnce = true;
    bool m_OnFade = false;
    float m_CurTime = 0;

    FadeType m_FateType = FadeType::MAX;
    RoutineHandle m_CurtainTimer;
    float m_CurAlpha = 0;
    float m_FadeDelay = 0;
    bool m_IsWhite = false;

    bool m_FirstFadeToBlack = false;
    float m_FadeToBlackETA = 0;
};

} // namespace zanto
