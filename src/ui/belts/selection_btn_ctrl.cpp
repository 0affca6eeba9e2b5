/*
 * Shows which button of a group is active or blocked and lets only the remaining ones be pressed.
 * m_activeIndx outlives an overlay transition: the buttons are all held while it lasts, and the
 * selection is painted again at its end.
 */
#include "ui/belts/selection_btn_ctrl.h"

#include "engine/engine.h"
#include "ui/belts/icon_material_manager.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {

void SelectionBtnCtrl::OnCreate()
{
    m_blockedBtns.assign(m_Btns.size(), false);
}

void SelectionBtnCtrl::OnEnable()
{
    UIOverlayManager::Instance->OnTransitionChangedEvent.Add(this, [this] { OnTransition(); });
}

void SelectionBtnCtrl::OnDisable()
{
    // The manager may be gone by now, and then there is nothing to unsubscribe from.
    if (UIOverlayManager::Instance)
        UIOverlayManager::Instance->OnTransitionChangedEvent.Remove(this);
}

void SelectionBtnCtrl::OnTransition()
{
    // EnableBtns(true) marks the unblocked buttons as in use, which makes them untouchable, so
    // true is what a running transition needs.
    EnableBtns(UIOverlayManager::Instance->M_Transitioning());
    SetCurActiveBtn(m_activeIndx);
}

void SelectionBtnCtrl::SetCurActiveBtn(int indx)
{
    // Stored even during a transition, so that OnTransition can apply it afterwards.
    m_activeIndx = indx;
    if (UIOverlayManager::Instance->m_transitioning)
        return;
    for (int i = 0; i < Count(); ++i) {
        if (m_blockedBtns[i])
            DisableBtn(i, true);
        else
            SelectBtn(i, i == m_activeIndx);
    }
}

void SelectionBtnCtrl::SelectBtn(int indx, bool select)
{
    if (Has(indx) && !m_blockedBtns[indx])
        SetState(indx, select ? EnableState::InUse : EnableState::Enabled);
}

void SelectionBtnCtrl::DisableBtn(int indx, bool disable)
{
    if (!Has(indx))
        return;
    m_blockedBtns[indx] = disable;
    SetState(indx, disable ? EnableState::Blocked : EnableState::Enabled);
}

void SelectionBtnCtrl::EnableBtns(bool enable)
{
    for (int i = 0; i < Count(); ++i)
        SelectBtn(i, enable);
}

void SelectionBtnCtrl::SetState(int indx, EnableState state)
{
    m_Btns[indx]->interactable = state == EnableState::Enabled;
    IconMaterialManager::Instance()->ChangeIconState(m_BtnIcons[indx], state, true);
    const bool ownLook = indx < static_cast<int>(m_BtnBlockedBG.size());
    IconMaterialManager::Instance()->ChangeBGState(m_BtnBG[indx], state, ownLook ? m_BtnBlockedBG[indx] : Sprite());
}

} // namespace zanto
