/*
 * OnFrame gathers time in m_ETA and changes colour at each m_flashInterval, with m_color telling
 * which colour comes next. The base colour is set on both images, the flash colour on the extra
 * one only at times.
 */
#include "core/effects/flashing_image.h"

#include "engine/widgets/image.h"

namespace zanto {

void FlashingImage::Flash(bool on)
{
    m_isFlashing = on;
    // An image that has been faded away must stay so.
    if (!on && m_Img && m_Img->color.a > 0.5f)
        ShowBaseColor();
}

void FlashingImage::OnFrame(float dt)
{
    if (!m_isFlashing || !m_Img)
        return;
    m_ETA += dt;
    if (m_ETA < m_flashInterval)
        return;

    m_ETA = 0;
    if (m_color)
        ShowBaseColor();
    else
        ShowFlashColor();
    m_color = !m_color;
}

void FlashingImage::ShowBaseColor()
{
    m_Img->color = m_FlashFrom;
    if (m_ExtraImg)
        m_ExtraImg->color = m_FlashFrom;
}

void FlashingImage::ShowFlashColor()
{
    m_Img->color = m_FlashTo;
    // With a limit of 4, flashes 1 to 3 only count up; the fourth colours the extra image and
    // starts the count again.
    if (m_ExtraImg && ++m_CurIgnore >= m_ChangesToIgnoreInExtraImg) {
        m_ExtraImg->color = m_FlashTo;
        m_CurIgnore = 0;
    }
}

} // namespace zanto
