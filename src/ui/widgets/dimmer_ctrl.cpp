/*
 * Switches the tutorial's dark canvas and places its mask, either from given numbers or over a
 * given node. Each frame it also decides whether the lit canvas is lifted onto its own layer.
 */
#include "ui/widgets/dimmer_ctrl.h"

#include "engine/engine.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

void DimmerCtrl::ShowDimmer(bool show)
{
    Log::Info("show mask: {}", show ? "True" : "False");
    m_Canvas->SetEnabled(show);
    ShowMask(show);
}

void DimmerCtrl::ShowMask(bool show)
{
    m_MaskImg->SetEnabled(show);
}

void DimmerCtrl::SetMask(float posX, float posY, float sizeX, float sizeY)
{
    m_MaskImg->GetNode().SetPosition({posX, posY});
    m_MaskImg->GetNode().SetSize({sizeX, sizeY});
}

void DimmerCtrl::SetMask(const Node* obj)
{
    // World coordinates let the target sit under a different parent than the mask.
    const Rect hole = obj->WorldRect();
    m_MaskImg->GetNode().SetWorldPosition(hole.Centre());
    m_MaskImg->GetNode().SetSize(hole.Size());
}

void DimmerCtrl::OnFrame(float)
{
    if (!m_LitCanvas)
        return;
    const bool lit = m_Dark->alpha > 0 && m_Canvas->IsEnabled() && UIDisplayController::Instance->IsTacoDisplayed()
        && UIOverlayManager::Instance->M_isNoneState();
    // Once one condition fails, the canvas loses its layer override.
    m_LitCanvas->layer = lit ? std::optional(m_LitLayer) : std::nullopt;
}

} // namespace zanto
