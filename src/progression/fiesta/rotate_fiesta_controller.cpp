/*
 * Fades and turns the backdrop through one material, frame by frame, until a fade-out reaches zero
 * and switches the meshes off.
 */
#include "progression/fiesta/rotate_fiesta_controller.h"

#include "engine/engine.h"

namespace zanto {

void RotateFiestaController::OnFirstFrame()
{
    m_Mat->SetFloat("_W", tiling);
    // Keeps _H to _W as the screen's height to its width: tiling 3 on a screen twice as high as
    // wide gives 6.
    m_Mat->SetFloat("_H", Screen::Height() / Screen::Width() * tiling);
    m_Mat->SetFloat("_Alpha", 0);
}

void RotateFiestaController::StartFiesta(int look)
{
    SetMeshRenderersActive(true);
    SetFiesta(look);
    alphaBlend = 0;
    m_OnFiesta = true;
    // A start during a fade-out must cancel it, or the next frame would find alphaBlend at 0 and
    // switch everything off.
    m_FadingOut = false;
}

void RotateFiestaController::SetFiesta(int look)
{
    m_Mat->SetTexture("_MainTex", _Textures[look - 1]);
}

void RotateFiestaController::HideFiesta()
{
    alphaBlend = 1;
    m_FadingOut = true;
}

void RotateFiestaController::SetMeshRenderersActive(bool active)
{
    for (Mesh* mesh : m_MeshRenderers)
        mesh->SetEnabled(active);
}

void RotateFiestaController::OnFrame(float dt)
{
    if (!m_OnFiesta)
        return;
    alphaBlend = Clamp01(alphaBlend + (m_FadingOut ? -dt : dt) * m_IntroSpeed);
    m_Mat->SetFloat("_Alpha", alphaBlend);
    GetNode().SetRotation(Repeat(GetNode().Rotation() + dt * m_rotationSpeed, 360));

    // Comparing with exactly 0 works because Clamp01 stops there.
    if (m_FadingOut && alphaBlend == 0) {
        m_OnFiesta = false;
        SetMeshRenderersActive(false);
    }
}

} // namespace zanto
