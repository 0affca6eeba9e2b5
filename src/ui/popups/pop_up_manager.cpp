/*
 * Runs the stacked pop-up frames and times them against the content that each pop-up shows by
 * itself. A request on a free layer locks the game's input, plays the intro and answers how long
 * the content should wait. Hiding plays the outro, and the layer still counts as displayed until
 * TurnOffLayer switches it off after m_Delay. Since these delayed routines can overlap with new
 * requests, m_Openings and m_IsClosing record whether a layer has been reused or is on its way
 * out.
 */
#include "ui/popups/pop_up_manager.h"

#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "services/store/alert_new_dawn_popup.h"
#include "services/store/more_coins_popup.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/worlds/ui_display_controller.h"

#include <algorithm>

namespace zanto {

float PopUpManager::DisplayPopupOfSize(PopUpSize size, PopUpColor color, PopUpLayer layer, bool forced)
{
    if (!m_IsDisplaying[Index(layer)]) {
        GameData::Instance->m_InputLocked = true;
        DisplayLayer(size, layer, color);
        return m_Delay;
    }
    if (!forced) {
        Log::Warn("Popup was trying to display in layer {}", EnumName(layer));
        return Refused;
    }
    // The old frame leaves first and the new one enters after m_Delay, so the caller is told to
    // wait for both: 0.5 seconds instead of 0.25.
    m_Animators[Index(layer)]->Play("PopupOutro");
    Start(WaitAndDisplayLayer(size, layer, color));
    return 2 * m_Delay;
}

void PopUpManager::HideContentsOn(PopUpLayer layer)
{
    for (const Content& content : m_Contents) {
        // Content is matched by the canvas layer it is drawn on, not by which pop-up asked for the
        // frame.
        if (content.canvas->layer == m_PopupBGCanvas[Index(layer)]->layer)
            ShowCanvas(content.canvas, content.raycaster, false);
    }
}

float PopUpManager::Open(PopUpSize size, PopUpLayer layer, bool forced)
{
    return DisplayPopupOfSize(size, PopUpColor::Color0, layer, forced);
}

// For pop-ups that show even on a busy layer. One that is only finishing its outro is taken over, because it would
// be switched off under the new content.
void PopUpManager::OpenAnyway(PopUpSize size, PopUpLayer layer)
{
    if (m_IsClosing[Index(layer)])
        m_IsDisplaying[Index(layer)] = false;
    // On a layer that is busy and not closing this is refused, and the frame keeps its size and
    // colour. The answer is ignored because the callers use m_Delay and show their content in the
    // frame that is already open.
    Open(size, layer, false);
}

Routine PopUpManager::WaitAndDisplayLayer(PopUpSize size, PopUpLayer layer, PopUpColor color)
{
    co_await Seconds(m_Delay);
    DisplayLayer(size, layer, color);
}

void PopUpManager::DisplayLayer(PopUpSize size, PopUpLayer layer, PopUpColor color)
{
    const int idx = Index(layer);
    // Must change on every opening, or a TurnOffLayer still waiting would switch off the new
    // frame.
    ++m_Openings[idx];
    SetLayerEnabled(idx, true);
    m_Animators[idx]->Play("PopupIntro");
    m_PopupBGs[idx]->sprite = SpriteResources::Instance->m_PopupHolders[color];
    SetFrameHeight(idx, m_PopupHeights[Index(size)]);
}

void PopUpManager::HidePopup(PopUpLayer layer, bool unlockInput)
{
    const int idx = Index(layer);
    // A layer that is not open returns here, before the input lock is touched.
    if (!m_IsDisplaying[idx]) {
        Log::Warn("Un popup quiere cerrarse pero no se tiene registrado ninguno como abierto del layer {}",
                  EnumName(layer));
        return;
    }
    m_CurPopupRankType = PopupRankType::None;
    m_IsClosing[idx] = true;
    m_Animators[idx]->Play("PopupOutro");
    if (unlockInput)
        GameData::Instance->m_InputLocked = false;
    Start(TurnOffLayer(idx));
}

void PopUpManager::HidePopupOverWorld(PopUpLayer layer)
{
    HidePopup(layer, UIDisplayController::Instance->IsTacoDisplayed());
}

Routine PopUpManager::TurnOffLayer(int idx)
{
    const unsigned opening = m_Openings[idx];
    co_await Seconds(m_Delay);
    // If a layer at count 3 is closed and reopened within the wait, the count is now 4 and the
    // turn-off does nothing.
    if (opening == m_Openings[idx])
        SetLayerEnabled(idx, false);
}

Routine PopUpManager::TurnOffPopupCamera()
{
    co_await Seconds(m_Delay);
    for (int idx = 0; idx < PopUpLayerCount; ++idx)
        SetLayerEnabled(idx, false);
}

void PopUpManager::SetLayerEnabled(int idx, bool enabled)
{
    m_IsDisplaying[idx] = enabled;
    m_IsClosing[idx] = false;
    m_Animators[idx]->SetEnabled(enabled);
    m_PopupBGs[idx]->SetEnabled(enabled);
    m_PopupBGCanvas[idx]->SetEnabled(enabled);
    m_PopupCameras[idx]->SetEnabled(enabled);
    m_PopupGraphRays[idx]->SetEnabled(enabled);
}

bool PopUpManager::IsPopupActive() const
{
    return std::ranges::count(m_IsDisplaying, true) > 0;
}

bool PopUpManager::IsTheOnlyOneBeingDisplayed(PopUpLayer layer) const
{
    // An open layer must be the single one counted; for a closed layer the answer is true only
    // when none is open.
    return std::ranges::count(m_IsDisplaying, true) == (m_IsDisplaying[Index(layer)] ? 1 : 0);
}

void PopUpManager::AdjustPopupSize(PopUpLayer layer, PopUpSize from, PopUpSize to)
{
    m_CurTime = 0;
    m_From = m_PopupHeights[Index(from)];
    m_To = m_PopupHeights[Index(to)];
    m_AdjustLayer = Index(layer);
    m_Adjusting = true;
}

void PopUpManager::OnFrame(float dt)
{
    if (!m_Adjusting)
        return;
    m_CurTime += dt * m_SpeedAdjust;
    // The step that reaches 1 clears the flag but still sets the height below. At speed 2 the
    // change takes half a second.
    m_Adjusting = m_CurTime < 1;
    SetFrameHeight(m_AdjustLayer, Lerp(m_From, m_To, m_CurTime));
}

void PopUpManager::SetFrameHeight(int idx, float height)
{
    m_PopupBGs[idx]->GetNode().SetSize(Vec2{m_PopupWidth, height} * m_FrameScale);
}

void PopUpManager::ProcessIntruderPopups()
{
    // HidePopup resets the current rank, so SolvePopupConflict works from this copy.
    m_SavedPopupRankType = m_CurPopupRankType;
    for (int idx = 0; idx < PopUpLayerCount; ++idx) {
        // Only sight and touch are cut. The layers still count as displayed and refuse unforced
        // requests until SolvePopupConflict frees them.
        m_PopupCameras[idx]->SetEnabled(false);
        m_PopupGraphRays[idx]->SetEnabled(false);
    }
}

void PopUpManager::SolvePopupConflict()
{
    if (m_SavedPopupRankType == PopupRankType::MoreCoins)
        m_MoreCoinsPP->CancelButtonClick();
    else if (m_SavedPopupRankType == PopupRankType::NewDawn)
        AvisosController::Instance->m_AlertNewDawnPopup->SetCanvasVisible(false);

    for (int idx = 0; idx < PopUpLayerCount; ++idx) {
        HideContentsOn(static_cast<PopUpLayer>(idx));
        SetLayerEnabled(idx, false);
    }
}

} // namespace zanto
