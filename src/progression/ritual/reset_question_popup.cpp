/*
 * Carries a question from request to close: Ask drops it when the layer refuses, or else runs the
 * callback after the returned delay, and ForceQuit has the subclass hide its content before the
 * canvas and the layer go.
 */
#include "progression/ritual/reset_question_popup.h"

#include "engine/engine.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

bool ResetQuestionPopup::Ask(PopUpSize size, bool forced, std::function<void()> show)
{
    const float delay = PopUpManager::Instance->DisplayPopupOfSize(size, PopUpColor::Color0, PopUpLayer::Bot, forced);
    if (delay == PopUpManager::Refused)
        return false;
    After(delay, std::move(show));
    return true;
}

void ResetQuestionPopup::ForceQuit()
{
    StopRoutines();
    ClosingPopupProcedure();
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

void ResetQuestionPopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_Canvas, m_Raycaster, visible);
}

} // namespace zanto
