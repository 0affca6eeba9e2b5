/*
 * Derives a factor from the screen's or a canvas's proportions and applies it to a node's size,
 * position or scale. Several of these components multiply the current value instead of a stored
 * base, so running them a second time would compound the change.
 */
#include "ui/layout/aspect_adapters.h"

#include "core/shared/ui_generic_data.h"
#include "engine/engine.h"

namespace zanto {
namespace {

// How much narrower the screen is than `reference`, at the same height.
float WidthFactor(Vec2 reference = UIGenericData::m_BaseResolution)
{
    // On a 1080 by 2340 screen this is 1.775 / 2.167, about 0.82, which narrows a width of 320 to
    // about 262.
    return (reference.y / reference.x) / (Screen::Height() / Screen::Width());
}

} // namespace

void UICanvasScale::OnFirstFrame()
{
    Node& node = m_RectTransform ? *m_RectTransform : GetNode();
    const float factor = WidthFactor(m_BaseResolution) * conversionRate;
    UIGenericData::m_CanvasMultiplier = factor;
    node.SetSize({m_BaseResolution.x * factor, m_BaseResolution.y});
    if (m_ChangePosition)
        node.SetX(node.Position().x * factor);
}

void UIScrollHelper::OnFirstFrame()
{
    Node& node = m_RectTransform ? *m_RectTransform : GetNode();
    node.SetSize(node.Size() * Vec2{WidthFactor(), 1});
}

void UIWidthHelper::OnFirstFrame()
{
    Node& node = GetNode();
    node.SetSize(node.Size() * Vec2{WidthFactor(), 1});
    node.SetX(node.Position().x * WidthFactor());
}

void UIHeightHelper::OnFirstFrame()
{
    GetNode().SetY(m_BaseHeight * GetNode().Scale().y);
    if (m_Target)
        Start(AlignTarget());
}

Routine UIHeightHelper::AlignTarget()
{
    co_await NextFrame();
    m_Target->SetWorldPosition({m_Target->WorldPosition().x, GetNode().WorldPosition().y});
}

void HeightHelper::OnFirstFrame()
{
    if (m_Target && m_Camera)
        m_Target->SetY(m_Camera->OrthographicSize() / m_BaseOrtographicSize * m_BaseHeight);
}

void UIDorvoScale::OnFirstFrame()
{
    if (!m_CanvasRect)
        return;
    Node& node = GetNode();
    const float factor = m_CanvasRect->Size().x / m_DorvoWidth;
    // A canvas 300 wide gives 1.2, or 0.9 with m_manualScale; the position below uses the plain
    // 1.2.
    node.SetScale(node.Scale() * factor * (m_manualScale ? m_scaleMultiplier : 1));
    if (m_PositionMultiplied)
        node.SetPosition(node.Position() * factor);
}

Routine UIImageScale::WaitAndResize(float duration)
{
    co_await Seconds(duration);
    Resize();
}

void UIImageScale::Resize()
{
    if (!m_CanvasRect)
        return;
    Node& node = m_RectTransform ? *m_RectTransform : GetNode();
    const float factor = m_CanvasRect->Size().x / m_BaseResolution.x;
    // With the default limits a factor of 1.25 is used as it is, and 2 is cut to 1.5. The height
    // below still moves by the uncut factor. m_MinScale must not exceed m_MaxScale, as std::clamp
    // requires.
    node.SetScale(std::clamp(m_BaseScale * factor, m_MinScale, m_MaxScale));
    node.SetY(node.Position().y * factor);
}

void UILoadingScale::OnCreate()
{
    if (m_Target)
        m_Target->SetScale(WidthFactor(m_BaseRes) * m_BaseScale);
}

void UIJadeButton::OnFrame(float)
{
    if (!m_ParentCanvas || !m_ThisCanvas || m_ParentCanvas->Size().x == m_StartWidth) {
        SetEnabled(false);
        return;
    }
    const float width = m_ParentCanvas->Size().x;
    const float factor = m_StartWidth / width;
    // Each step uses the ratio of the last width to the new one, so the steps multiply up: 320 to
    // 400 and then 400 to 500 gives 0.8 * 0.8 = 0.64, the same as 320 / 500.
    m_ThisCanvas->SetY(m_ThisCanvas->Position().y * factor);
    m_ThisCanvas->SetSize(m_ThisCanvas->Size() * Vec2{1, factor});
    m_StartWidth = width;
}

} // namespace zanto
