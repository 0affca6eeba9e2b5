/*
 * Keeps a pile of two in the material: m_OldTex, m_Sin and m_Cos describe the lower tortilla until
 * SetTextures promotes it and PutBeneath overwrites them with the next.
 */
#include "economy/roll/tortilla_visual_controller.h"

#include "economy/roll/taco_manager.h"
#include "engine/engine.h"

namespace zanto {

void TortillaVisualController::OnFirstFrame()
{
    Log::Info("Name: {}", GetNode().Name());
    m_OldTex = Random::Int(m_FromTexIndex, m_ToTexIndex);
    // The first top tortilla needs an angle too, since SetTextures takes it from the fields.
    PickAngle();
    SetTextures();
}

void TortillaVisualController::OnFrame(float)
{
    m_Mat->SetVector("_Point1", m_Point1->WorldPosition());
    m_Mat->SetVector("_Point2", m_Point2->WorldPosition());
}

void TortillaVisualController::SetTextures()
{
    m_Mat->SetTexture("_MainTex", m_Textures[m_OldTex]);
    m_Mat->SetFloat("_SinA", m_Sin);
    m_Mat->SetFloat("_CosA", m_Cos);
    TacoManager::Instance->UpdateSmallPieces(m_OldTex);

    // Steps through the range and wraps: with pictures 1 to 3 the order is 1, 2, 3, 1. A range
    // from 0 stays on 0.
    m_CurID = m_FromTexIndex == 0 || m_CurID >= m_ToTexIndex - 1 ? m_FromTexIndex : m_CurID + 1;
    PutBeneath(m_CurID);
}

void TortillaVisualController::SetAfterTexture()
{
    PutBeneath(Random::Int(m_FromTexIndex, m_ToTexIndex));
}

void TortillaVisualController::PutBeneath(int index)
{
    m_OldTex = index;
    PickAngle();
    m_Mat->SetTexture("_ToTex", m_Textures[index]);
    m_Mat->SetFloat("_SinB", m_Sin);
    m_Mat->SetFloat("_CosB", m_Cos);
}

void TortillaVisualController::PickAngle()
{
    const float angle = Random::Real(0, 2 * Pi);
    m_Sin = std::sin(angle);
    m_Cos = std::cos(angle);
}

} // namespace zanto
