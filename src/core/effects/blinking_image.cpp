/*
 * Blink sets the starting state, then OnFrame toggles the image whenever the time gathered in
 * m_ETA reaches the interval.
 */
#include "core/effects/blinking_image.h"

#include "engine/widgets/image.h"

namespace zanto {

void BlinkingImage::Blink(bool on)
{
    m_isBlinking = on;
    if (m_Img)
        m_Img->SetEnabled(on);
}

void BlinkingImage::OnFrame(float dt)
{
    if (!m_isBlinking || !m_Img)
        return;
    m_ETA += dt;
    if (m_ETA >= m_BlinkInterval) {
        m_ETA = 0;
        m_Img->SetEnabled(!m_Img->IsEnabled());
    }
}

} // namespace zanto
