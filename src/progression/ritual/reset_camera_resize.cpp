/*
 * Runs once, on the first frame: a reference ratio of 2 on a screen of ratio 1 doubles the
 * orthographic size.
 */
#include "progression/ritual/reset_camera_resize.h"

#include "engine/engine.h"

namespace zanto {

void ResetCameraResize::OnFirstFrame()
{
    const auto ratio = [](Vec2 size) { return size.x / size.y; };
    m_Cam->SetOrthographicSize(m_Cam->OrthographicSize() * ratio(m_DorvoSize) / ratio(Screen::Size()));
}

} // namespace zanto
