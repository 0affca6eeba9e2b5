#pragma once

#include "core/base/taco_base.h"
#include "ui/overlays/overlay_id.h"

#include <array>

namespace zanto {

class OverlayAnimController;
class RecTAnim;
class RestaurantInteriorParticleController;

// The one state machine that decides which overlay is open. It only sequences: each overlay's own manager shows and
// hides its content. Requests that arrive during a transition are dropped, not queued; the tutorials rely on that.
class UIOverlayManager : public TacoBase, public Single<UIOverlayManager> {
public:
    void ButtonClicked(OverlayID overlayID);
    void ButtonClicked(int idx) { ButtonClicked(static_cast<OverlayID>(idx)); }
    // Whether the request fits the overlay that is open now.
    bool Accepts(OverlayID pressed) const;
    // Slides the open overlay away without telling its manager.
    void HideAllOverlays();

    bool M_Transitioning() const { return m_transitioning; }
    void M_Transitioning(bool transitioning);
    bool M_isNoneState() const { return m_CurState == OverlayID::None; }
    float M_overlayDelay() const { return m_overlayDelay; }

    // The shared background belongs to the overlay that last switched it on.
    void TurnOnBG(OverlayID claimant);
    void TurnOffBG(OverlayID claimant);
    void SetUIObstruction(bool val);
    void ShowTopButtons(bool show);

    // Raised whenever the transitioning flag is written.
    Event<> OnTransitionChangedEvent;

    OverlayID m_CurState = OverlayID::None;
    bool m_transitioning = false;
    float m_overlayDelay = 0.4f;

    // A level-up made inside the restaurant overlay is celebrated when the city is seen again.
    bool m_isLevelUp = false;
    int m_LevelUpRestID = 0;

    Animator* m_AnimFade = nullptr;
    Canvas* m_OverlayFade = nullptr;
    Raycaster* m_FadeRaycaster = nullptr;
    Raycaster* m_TacoUIRaycaster = nullptr;
    OverlayAnimController* m_OverlayAnimController = nullptr;
    std::array<Camera*, OverlayCount> m_CamerasOverlays{}; // several overlays may share one
    RecTAnim* m_GlobalAvisoAnim = nullptr;
    Camera* m_BGCamera = nullptr;
    Canvas* m_BGCanvas = nullptr;
    Canvas* m_ObstructionCanvas = nullptr;
    RestaurantInteriorParticleController* m_KitchenParticles1 = nullptr;

private:
    void UpdateKitchenParticles(OverlayID pressed);
    void DoTransition(OverlayID pressed);
    void OpenFromWorld(OverlayID pressed);
    void LeaveCurrent(OverlayID pressed);
    void StepBack();
    void OpenContent(OverlayID overlay, bool fromWorld);
    void CloseContent(OverlayID pressed);
    void CelebrateLevelUp();

    void TransitionTo(OverlayID toClose, OverlayID toOpen, bool menuClose);
    void FadeIn();
    void FadeOut();
    Routine ShowOverlay(OverlayID overlay);
    void SlideUp(OverlayID overlay);
    Routine OverlayDelay();
    Routine RaycastDisableDelay();
    Camera* CameraOf(int id) const;

    bool m_IsUsingFade = false;
    int m_ClosingCameraID = -1;
    int m_OpenedCameraID = -1;
    OverlayID m_BGClaimant = OverlayID::Menu;
};

} // namespace zanto
