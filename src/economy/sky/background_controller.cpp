/*
 * Scrolls a tiled picture and cross-fades it to another through one material, which Paint reads.
 * Requests for a new picture end in FadeTo, and OnFrame then advances the fade through Blend until
 * the target becomes the base. Ordinary requests are refused during a fade or an event; effect
 * requests go through at once and replace a fade under way. texIdx picks from both picture lists,
 * so an idle picture and its twin must share an index.
 */
#include "economy/sky/background_controller.h"

#include "engine/engine.h"

namespace zanto {
namespace {

constexpr std::string_view BaseTexture = "_BaseTex";
constexpr std::string_view BaseTiling = "_BaseTex_Tiling";
constexpr std::string_view BaseOffset = "_BaseTex_Offset";
constexpr std::string_view TargetTexture = "_ToTex";
constexpr std::string_view BlendFactor = "_ToLerp";

constexpr float RowsPerColumn = 1.85f;

} // namespace

// Tiles keep the size that they have on the reference screen; a taller one shows more rows.
void BackgroundController::Paint(Painter& painter, const Material& material, const Image& image, const Rect& rect)
{
    const Vec2 tiling = material.GetVector(BaseTiling);
    if (tiling.x <= 0)
        return;
    const Vec2 tile{Screen::ReferenceSize.x / tiling.x, Screen::ReferenceSize.y / tiling.y};
    const Vec2 offset = material.GetVector(BaseOffset);
    painter.Tiled(material.GetTexture(BaseTexture), rect, tile, offset, image.color);
    // The target is laid over the base, which stays at full strength: a blend of 0.25 on an opaque
    // image draws the target at a quarter opacity.
    if (const float blend = material.GetFloat(BlendFactor); blend > 0)
        painter.Tiled(material.GetTexture(TargetTexture), rect, tile, offset,
                      image.color.WithAlpha(image.color.a * blend));
}

void BackgroundController::OnCreate()
{
    texIdx = Random::Int(0, static_cast<int>(Pictures().size()));
    m_Material->SetVector(BaseTiling, Vec2{1, RowsPerColumn} * static_cast<float>(m_Tiling));
    m_Material->SetTexture(BaseTexture, Pictures()[texIdx]);
    m_Material->SetTexture(TargetTexture, Pictures()[texIdx]);
}

void BackgroundController::OnFrame(float dt)
{
    if (!m_IsActive)
        return;
    if (m_Transitioning)
        Blend(dt);
    Scroll(dt);
}

void BackgroundController::Blend(float dt)
{
    m_Lerp += dt / m_TimeToTransition;
    if (m_Lerp >= 1) {
        m_Lerp = 0;
        m_Transitioning = false;
        // The base takes over the picture in the same call that returns the blend to 0, so the old
        // one does not flash back.
        m_Material->SetTexture(BaseTexture, m_DestTex);
    }
    m_Material->SetFloat(BlendFactor, m_Lerp);
}

void BackgroundController::Scroll(float dt)
{
    if (m_MoveHorz)
        m_uvOffset.x = Repeat(m_uvOffset.x + dt * m_TextureSpeeds.x, 1);
    if (m_MoveVert)
        m_uvOffset.y = Repeat(m_uvOffset.y + dt * m_TextureSpeeds.y, 1);
    m_Material->SetVector(BaseOffset, m_uvOffset);
}

void BackgroundController::UpdateTick()
{
    if (++curTicks < ticks)
        return;
    curTicks = 0;
    // The index moves on even if the fade is refused; the new picture then shows at the next fade.
    texIdx = (texIdx + 1) % static_cast<int>(m_IdleTextures.size());
    SetTransition(m_IsIdle);
}

void BackgroundController::CheckCycle(float dt)
{
    ETA_Cycle += dt;
    if (ETA_Cycle < m_CyclicTexturesTime)
        return;
    ETA_Cycle = 0;
    SetTransition(m_IsIdle);
}

bool BackgroundController::TrySetTransition(bool toIdle)
{
    // A refusal leaves m_IsIdle alone, so the same request can succeed later.
    return toIdle != m_IsIdle && SetTransition(toIdle);
}

bool BackgroundController::SetTransition(bool toIdle)
{
    if (m_Transitioning || m_IsEvent)
        return false;
    m_IsIdle = toIdle;
    FadeTo(Pictures()[texIdx]);
    return true;
}

bool BackgroundController::SetEffectTransition(bool isGood)
{
    m_IsEvent = true;
    FadeTo(isGood ? m_GoodEffectTexture : m_BadEffectTexture);
    return true;
}

bool BackgroundController::SetEffectEndTransition(bool toIdle)
{
    m_IsEvent = false;
    m_IsIdle = toIdle;
    FadeTo(Pictures()[texIdx]);
    return true;
}

void BackgroundController::FadeTo(Sprite picture)
{
    m_DestTex = picture;
    m_Lerp = ETA_Cycle = 0;
    m_Transitioning = true;
    m_Material->SetTexture(TargetTexture, picture);
    // Zeroed now, or the new target could be drawn at the old fade's strength.
    m_Material->SetFloat(BlendFactor, 0);
}

} // namespace zanto
