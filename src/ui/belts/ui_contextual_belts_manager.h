#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <cstdint>

namespace zanto {

class SelectionBtnCtrl;

// The belts whose buttons form a group with one of them selected.
enum class SelectionCtrls { Choza, Kitchen };

// The belt above the navigation bar, which slides out and back in with the buttons of the current screen.
class UIContextualBeltsManager : public TacoBase, public Single<UIContextualBeltsManager> {
public:
    static constexpr int BeltCount = 5;

    // Slides. A new one always takes over from the one running.
    void ShowBelt(eContextualBelts belt);
    void ShowWorldBelt();
    void ShowBeltImmediate(eContextualBelts belt);
    void HideBelt();

    // Which buttons are seen and can be touched, without any slide.
    void ShowBelt(int beltIndex);
    void ShowBelt(CanvasGroup* belt, bool show);
    void HideAllBelts();
    void UninteractAllBelts();
    void MakeBeltInteractable(int beltIndex);
    void InteractWithBelt(CanvasGroup* belt, bool interactable);

    // The hut and kitchen groups.
    void ResetSelections();
    void SelectBtn(SelectionCtrls selectionCtrls, int btnIndx);
    void BlockButton(SelectionCtrls selectionCtrl, int indx, bool block);

    float M_HidingAnimationDuration() const { return m_HidingAnimationDuration; }
    float M_ShowAnimationDuration() const { return m_ShowAnimationDuration; }

    std::array<CanvasGroup*, BeltCount> m_BeltContents{}; // by eContextualBelts
    std::array<SelectionBtnCtrl*, 2> m_SelectionCtrls{};
    Node* m_ContextualBelt = nullptr;
    Node* m_PurpleArea = nullptr;
    Node* m_BeltRectT = nullptr;
    float m_HidingAnimationDuration = 0.25f;
    float m_ShowAnimationDuration = 0.25f;
    Curve m_HidingAnimationCurve;
    Curve m_ShowAnimationCurve;

    eContextualBelts m_BeltToShow = eContextualBelts::TacoScreen;
    bool m_Hidden = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    Routine SwapBelt(eContextualBelts belt, std::uint8_t key);
    Routine SlideAway(std::uint8_t key);
    void PlaceBelt(float shown);

    Vec2 m_ShowPosition;
    Vec2 m_HidePosition;
    std::uint8_t m_AnimationKey = 0;
    bool m_IsAnimating = false;
};

} // namespace zanto
