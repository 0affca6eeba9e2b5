/*
 * Turns the slider and the first touch into the zoom and position of one camera. A flight to a
 * target takes precedence over dragging, and neither advances while the camera is off, the zoom is
 * changing or movement is disabled. Dragging works from a grip taken when the finger lands, which
 * a change of zoom, a new flight or a lock drops.
 */
#include "progression/planets/camera_key_movement.h"

#include "engine/engine.h"

namespace zanto {
namespace {

// How much more of the tree the far view shows than the near one.
constexpr float FarView = 3;

} // namespace

void CameraKeyMovement::ChangeZoom()
{
    m_Zooming = true;
    m_Grip.reset();
    // Linear in how much is seen, not in the zoom: slider 0 gives 1, 0.5 gives 1/2 and 1 gives
    // 1/3.
    m_Cam->zoom = 1 / Lerp(1.0f, FarView, m_Slider->Value());
}

void CameraKeyMovement::StepZoom(float by)
{
    if (!m_Cam->IsEnabled() || !m_LockedMovement)
        return;
    m_Slider->SetValue(m_Slider->Value() + by);
    // Comes last, so that a ChangeZoom set off by the new value cannot leave movement blocked.
    StopZoom();
}

void CameraKeyMovement::MoveTowardsPos(Vec2 target)
{
    if (m_MovingTowards)
        return;
    m_Target = target;
    m_MovingETA = 0;
    m_MovingTowards = true;
    m_Grip.reset();
}

void CameraKeyMovement::ResetCameraPos()
{
    m_MovingTowards = false;
    m_Cam->GetNode().SetPosition({});
}

void CameraKeyMovement::EnableCameras(bool enabled)
{
    Log::Info("ENTRE: {}", IsEnabled());
    m_Cam->SetEnabled(enabled);
    for (Camera* camera : m_StillCams)
        camera->SetEnabled(enabled);
}

void CameraKeyMovement::EnableCamMovement(bool enable)
{
    m_LockedMovement = enable;
    m_Grip.reset();
}

void CameraKeyMovement::OnFrame(float dt)
{
    if (!m_Cam->IsEnabled() || m_Zooming || !m_LockedMovement)
        return;
    if (m_MovingTowards)
        Fly(dt);
    else
        FollowFinger();
}

void CameraKeyMovement::Fly(float dt)
{
    m_MovingETA = std::min(m_MovingETA + dt * m_TowardsSpeed, 1.0f);
    m_MovingTowards = m_MovingETA < 1;
    Node& rig = m_Cam->GetNode();
    // Starts from the current position, so an ETA of 0.25 covers half of what is left, and 1 lands
    // exactly on the target.
    rig.SetPosition(Lerp(rig.Position(), m_Target, std::sqrt(m_MovingETA)));
}

void CameraKeyMovement::FollowFinger()
{
    const auto touch = Input::FirstTouch();
    if (!touch)
        return;
    Node& rig = m_Cam->GetNode();
    const Vec2 finger = Screen::ToUnits(touch->position) / m_Cam->zoom;
    if (touch->phase == TouchPhase::Began) {
        m_Grip = Grip{finger, rig.Position()};
    } else if (touch->phase == TouchPhase::Moved && m_Grip) {
        const Vec2 to = m_Grip->camera - (finger - m_Grip->finger);
        rig.SetPosition({std::clamp(to.x, m_BotLeft.x, m_TopRight.x), std::clamp(to.y, m_BotLeft.y, m_TopRight.y)});
    } else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) {
        m_Grip.reset();
    }
}

} // namespace zanto
