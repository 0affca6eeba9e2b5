/*
 * Slides the contextual belt in and out and swaps the buttons on it. Each slide is a coroutine
 * that carries the value m_AnimationKey had at its start; a newer request raises the key, and the
 * older coroutine then ends after its current wait without touching the belt again. Visibility and
 * touch are separate, so a belt sliding in is seen but cannot be pressed until it has arrived.
 */
#include "ui/belts/ui_contextual_belts_manager.h"

#include "engine/engine.h"
#include "ui/belts/selection_btn_ctrl.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

// Both end points are measured once, here, so a later change of size does not move them.
void UIContextualBeltsManager::OnCreate()
{
    const float base = m_PurpleArea->Size().y;
    m_ShowPosition = {0, base + m_ContextualBelt->Size().y};
    m_HidePosition = {0, base + m_BeltRectT->Size().y};
}

void UIContextualBeltsManager::OnFirstFrame()
{
    ShowBeltImmediate(eContextualBelts::TacoScreen);
}

// A developers' aid: keys 1 to 4 show a belt and 5 hides it.
void UIContextualBeltsManager::OnFrame(float)
{
    if (!DebugMode())
        return;
    for (char key = '1'; key <= '4'; ++key) {
        if (Input::KeyPressed(key))
            ShowBelt(static_cast<eContextualBelts>(key - '1'));
    }
    if (Input::KeyPressed('5'))
        HideBelt();
}

void UIContextualBeltsManager::ShowBelt(eContextualBelts belt)
{
    // m_Hidden is set as soon as hiding starts, so the same belt can be called back while it is
    // still sliding away.
    if (!m_Hidden && belt == m_BeltToShow)
        return;
    m_BeltToShow = belt;
    Start(SwapBelt(belt, ++m_AnimationKey));
}

void UIContextualBeltsManager::ShowWorldBelt()
{
    switch (UIDisplayController::Instance->m_curWorld) {
    case Worlds::Tortilla: ShowBelt(eContextualBelts::TacoScreen); break;
    case Worlds::City: ShowBelt(eContextualBelts::CityScreen); break;
    case Worlds::Choza: ShowBelt(eContextualBelts::ChozaScreen); break;
    default: HideBelt(); break;
    }
}

void UIContextualBeltsManager::ShowBeltImmediate(eContextualBelts belt)
{
    // Index(belt) picks the overload that changes only visibility; passing belt itself would start
    // a slide.
    ShowBelt(Index(belt));
    MakeBeltInteractable(Index(belt));
    PlaceBelt(1);
    m_IsAnimating = false;
    m_Hidden = false;
    m_BeltToShow = belt;
    // Ends a slide that is still running, which would otherwise go on moving the belt.
    ++m_AnimationKey;
}

void UIContextualBeltsManager::HideBelt()
{
    if (m_Hidden)
        return;
    m_Hidden = true;
    Start(SlideAway(++m_AnimationKey));
}

Routine UIContextualBeltsManager::SwapBelt(eContextualBelts belt, std::uint8_t key)
{
    UninteractAllBelts();
    // Slides out first only when a belt stands still in view. If m_IsAnimating is still set from a
    // swap that was cut short, the new belt rises straight away.
    if (!m_IsAnimating && !m_Hidden) {
        m_IsAnimating = true;
        for (float progress = 0; progress < 1; progress += Time::Delta() / m_HidingAnimationDuration) {
            PlaceBelt(1 - m_HidingAnimationCurve.Evaluate(progress));
            co_await NextFrame();
            if (key != m_AnimationKey)
                co_return;
        }
    }

    m_Hidden = false;
    ShowBelt(Index(belt));
    for (float progress = 0; progress < 1; progress += Time::Delta() / m_ShowAnimationDuration) {
        PlaceBelt(m_ShowAnimationCurve.Evaluate(progress));
        co_await NextFrame();
        if (key != m_AnimationKey)
            co_return;
    }
    // The loop stops short of 1: with 0.25 seconds and frames of 0.0625 it places the belt for 0,
    // 0.25, 0.5 and 0.75. This sets the exact end position.
    PlaceBelt(1);
    MakeBeltInteractable(Index(belt));
    m_IsAnimating = false;
}

Routine UIContextualBeltsManager::SlideAway(std::uint8_t key)
{
    UninteractAllBelts();
    for (float progress = 0; progress < 1; progress += Time::Delta() / m_HidingAnimationDuration) {
        PlaceBelt(1 - progress);
        co_await NextFrame();
        if (key != m_AnimationKey)
            co_return;
    }
    PlaceBelt(0);
    HideAllBelts();
}

void UIContextualBeltsManager::PlaceBelt(float shown)
{
    m_ContextualBelt->SetPosition(Lerp(m_HidePosition, m_ShowPosition, shown));
}

// An index that matches no belt, such as -1, makes them all invisible.
void UIContextualBeltsManager::ShowBelt(int beltIndex)
{
    for (int i = 0; i < BeltCount; ++i)
        ShowBelt(m_BeltContents[i], i == beltIndex);
}

void UIContextualBeltsManager::ShowBelt(CanvasGroup* belt, bool show)
{
    belt->alpha = show ? 1 : 0;
}

void UIContextualBeltsManager::HideAllBelts()
{
    for (CanvasGroup* belt : m_BeltContents)
        ShowBelt(belt, false);
}

void UIContextualBeltsManager::UninteractAllBelts()
{
    for (CanvasGroup* belt : m_BeltContents)
        InteractWithBelt(belt, false);
}

void UIContextualBeltsManager::MakeBeltInteractable(int beltIndex)
{
    for (int i = 0; i < BeltCount; ++i)
        InteractWithBelt(m_BeltContents[i], i == beltIndex);
}

void UIContextualBeltsManager::InteractWithBelt(CanvasGroup* belt, bool interactable)
{
    belt->SetUsable(interactable);
}

// The hut group is left with no selection, the kitchen group with its first button.
void UIContextualBeltsManager::ResetSelections()
{
    m_SelectionCtrls[Index(SelectionCtrls::Choza)]->UnselectBtns();
    SelectBtn(SelectionCtrls::Kitchen, 0);
}

void UIContextualBeltsManager::SelectBtn(SelectionCtrls selectionCtrls, int btnIndx)
{
    m_SelectionCtrls[Index(selectionCtrls)]->SetCurActiveBtn(btnIndx);
}

void UIContextualBeltsManager::BlockButton(SelectionCtrls selectionCtrl, int indx, bool block)
{
    m_SelectionCtrls[Index(selectionCtrl)]->DisableBtn(indx, block);
}

} // namespace zanto
