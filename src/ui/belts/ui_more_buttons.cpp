/*
 * Slides the panel between two heights and keeps the entries in step with their twins on the
 * belts. A press picks a target and raises m_InTransit; OnFrame then moves the panel until
 * FinishSlide flips m_IsShowing, so during a slide that flag still holds the state being left. The
 * images go on before the slide up and off after the slide down, while the buttons go off before
 * the slide down and on after the slide up.
 */
#include "ui/belts/ui_more_buttons.h"

#include "core/effects/flashing_image.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "tutorials/tutorials.h"
#include "ui/belts/icon_material_manager.h"
#include "ui/belts/ui_contextual_belts_manager.h"

namespace zanto {

void UIMoreButtons::OnBtnMenuClicked()
{
    // A press during a slide is dropped, since m_IsShowing does not yet tell where the panel is
    // heading.
    if (m_InTransit)
        return;
    m_InTransit = true;
    m_ETA = 0;
    if (m_IsShowing) {
        EnableButtons(false);
    } else {
        EnableImages(true);
        TutorialManager::Instance->m_TUTOMenu->IncidentCheck(Incident::OverlayOpened, -1);
    }
    m_TargetPosition = {m_MenuBackground->Position().x, m_IsShowing ? m_HidePosition : m_ShowPosition};
    GameData::Instance->m_MoreButtonsDisplayed = !m_IsShowing;
}

void UIMoreButtons::Dismiss()
{
    if (m_IsShowing)
        OnBtnMenuClicked();
}

void UIMoreButtons::OnFrame(float dt)
{
    if (!m_InTransit)
        return;
    m_ETA += dt / m_targetTime;
    // The Lerp starts from the current position, not from where the slide began, so the panel
    // slows down as it arrives. With frames of 0.05 s, m_ETA is 1/3, 2/3 and 1, and the 66 units
    // left shrink to 44, about 15 and 0.
    m_MenuBackground->SetPosition(Lerp(m_MenuBackground->Position(), m_TargetPosition, m_ETA));
    if (m_ETA >= 1)
        FinishSlide();
}

void UIMoreButtons::FinishSlide()
{
    m_InTransit = false;
    m_IsShowing = !m_IsShowing;
    if (m_IsShowing)
        EnableButtons(true);
    else
        EnableImages(false);
}

void UIMoreButtons::EnableButtons(bool enabled)
{
    // An entry's own flag outlives the slides, so a blocked entry stays off when the panel comes
    // up.
    for (int i = 0; i < EntryCount; ++i)
        m_ButtonsBtns[i]->SetEnabled(enabled && m_ButtonsEnabled[i]);
    if (m_DebugButton) {
        m_DebugButton->SetEnabled(enabled);
        m_DebugBtnText->SetText(enabled ? "CHEATS MENU" : "");
    }
}

void UIMoreButtons::EnableImages(bool menuShowing)
{
    for (Image* image : m_ImagesArray)
        image->SetEnabled(menuShowing);
    for (int i = 0; i < EntryCount; ++i) {
        m_ButtonImgs[i]->SetEnabled(menuShowing);
        m_ButtonIcons[i]->SetEnabled(menuShowing);
    }
}

void UIMoreButtons::EnablePerksButton(bool enabled)
{
    UIContextualBeltsManager::Instance->BlockButton(SelectionCtrls::Choza, 3, !enabled);
    EnableEntry(Perks, enabled);
}

void UIMoreButtons::EnableRelicsButton(bool enabled)
{
    UIContextualBeltsManager::Instance->BlockButton(SelectionCtrls::Kitchen, 3, !enabled);
    EnableEntry(Relics, enabled);
}

void UIMoreButtons::EnableIngredientsButton(bool enabled)
{
    UIContextualBeltsManager::Instance->BlockButton(SelectionCtrls::Kitchen, 2, !enabled);
    EnableEntry(Ingredients, enabled);
}

void UIMoreButtons::EnableResetRitualButton(bool enabled)
{
    UIContextualBeltsManager::Instance->BlockButton(SelectionCtrls::Choza, 2, !enabled);
    EnableEntry(ResetRitual, enabled);
}

void UIMoreButtons::EnableEntry(Entry entry, bool enabled)
{
    const IconMaterialManager& looks = *IconMaterialManager::Instance();
    const EnableState state = enabled ? EnableState::Enabled : EnableState::Blocked;
    m_ButtonsEnabled[entry] = enabled;
    looks.ChangeBGState(m_ButtonImgs[entry], state, m_BlockedImgs[entry]);
    if (entry == ResetRitual)
        looks.ChangeIconState(m_ButtonIcons[entry], state, true);
    else
        m_ButtonIcons[entry]->sprite = enabled ? m_EnabledIcons[entry] : m_DisabledIcons[entry];
    EnableButtons(true);
}

void UIMoreButtons::EnableAlert(Entry entry, bool enabled)
{
    // The alerts stop before ResetRitual, so that entry must not be passed here.
    m_ButtonAlerts[entry]->Flash(enabled);
}

} // namespace zanto
