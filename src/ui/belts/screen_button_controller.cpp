/*
 * Keeps the looks and touchability of the navigation bar's world buttons in step with the current
 * world and the locks. SetCurActiveBtn records the world and repaints; SetBtnState locks or
 * unlocks one button, and m_BlockedBtnState carries that lock into later repaints.
 */
#include "ui/belts/screen_button_controller.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"
#include "ui/belts/icon_material_manager.h"

namespace zanto {

// The rows must follow the order of ButtonState, since SetBtnState picks one by its index. The
// table is built from the members on each call, so it picks up pointers set later.
std::array<ScreenButtonController::WorldButton, 3> ScreenButtonController::WorldButtons() const
{
    return {{
        {ButtonState::Taco, m_ToTacoBtn, m_ToTacoBg, m_ToTacoIcon},
        {ButtonState::City, m_ToCityBtn, m_ToCityBg, m_ToCityIcon},
        {ButtonState::Choza, m_ChozaBtn, m_ChozaBg, m_ChozaIcon},
    }};
}

void ScreenButtonController::SetCurActiveBtn(ButtonState btnState)
{
    m_CurState = btnState;
    for (const WorldButton& entry : WorldButtons())
        entry.background->sprite = SpriteResources::Instance->m_NavBtns[entry.world == btnState ? 1 : 0];
    SetButtonIconSelected(btnState);
}

void ScreenButtonController::SetButtonIconSelected(ButtonState btnState)
{
    for (const WorldButton& entry : WorldButtons()) {
        // A locked button keeps its icon and stays untouchable whatever is selected; SetBtnState
        // frees it.
        if (m_BlockedBtnState[Index(entry.world)])
            continue;
        const bool current = GetSelectionState(entry.world, btnState);
        entry.button->interactable = !current;
        IconMaterialManager::Instance()->ChangeWorldIconState(
            entry.icon, current ? EnableState::InUse : EnableState::Enabled, true);
    }
}

void ScreenButtonController::SetBtnState(ButtonState btn, bool enable)
{
    // None has no row in the table.
    if (btn == ButtonState::None)
        return;
    const WorldButton entry = WorldButtons()[Index(btn)];
    entry.button->interactable = enable;
    m_BlockedBtnState[Index(btn)] = !enable;
    const EnableState unlocked = m_CurState == btn ? EnableState::InUse : EnableState::Enabled;
    IconMaterialManager::Instance()->ChangeWorldIconState(entry.icon, enable ? unlocked : EnableState::Blocked, true);
}

void ScreenButtonController::SetButtonInteractable(bool tacoBtn, bool cityBtn, bool chozaBtn)
{
    Log::Info("cur state: {}", EnumName(m_CurState));
    SetBtnState(ButtonState::Choza, chozaBtn);
    SetBtnState(ButtonState::Taco, tacoBtn);
    SetBtnState(ButtonState::City, cityBtn);
}

} // namespace zanto
