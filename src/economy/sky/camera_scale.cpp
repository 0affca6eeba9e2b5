/*
 * Scales the view's half height with the screen's proportions so that the width stays fixed: 320
 * by 640 gives 2 / 1.775 * 2.84 = 3.2, still 1.6 to each side.
 */
#include "economy/sky/camera_scale.h"

#include "engine/engine.h"

namespace zanto {

void CameraScale::OnCreate()
{
    const float baseRatio = m_BaseResolution.y / m_BaseResolution.x;
    const float ratio = Screen::Height() / Screen::Width();
    m_Size = ratio / baseRatio * m_BaseSize;
    m_HPixels = static_cast<int>(m_Size * 2 * m_PixelPerPoint);
    m_WPixels = static_cast<int>(static_cast<float>(m_HPixels) / ratio);
    m_Camera->SetOrthographicSize(m_Size * m_PixelPerPoint);
}

} // namespace zanto
