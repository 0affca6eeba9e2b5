#include "progression/ritual/reset_question_popup.h"

#include "engine/engine.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

bool ResetQuestionPopup::Ask(PopUpSize size, bool forced)
{
    const float delay = PopUpManager::Instance->DisplayPopupOfSize(size, PopUpColor::Color0, PopUpLayer::Bot, forced);
    if (delay == PopUpManager::Refused)
        return false;
    After(delay, [this] { SetCanvasVisible(true); });
    return true;
}

void ResetQuestionPopup::ForceQuit()
{
    ClosingPopupProcedure();
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

void ResetQuestionPopup::ClosingPopupProcedure()
{
    StopRoutines();
    SetCanvasVisible(false);
}

void ResetQuestionPopup::SetCanvasVisible(bool visible)
{
    m_Canvas->SetEnabled(visible);
    m_Raycaster->SetEnabled(visible);
}

} // namespace zanto
