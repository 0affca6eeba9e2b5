#pragma once

#include "engine/component.h"

#include <optional>
#include <vector>

namespace zanto {

// The camera over the perk tree: dragged within bounds, zoomed by the slider, and flown to a planet. The backdrop and
// the interface have cameras of their own, which stand still.
class CameraKeyMovement : public Component {
public:
    // Touches are ignored from a change of zoom until StopZoom, so that the slider does not drag the view.
    void ChangeZoom();
    void StopZoom() { m_Zooming = false; }
    // Moves the slider by a share of its length, as the magnifiers at its ends and the mouse wheel do; only while the
    // view can move.
    void StepZoom(float by);

    // Ignored during a flight.
    void MoveTowardsPos(Vec2 target);
    void ResetCameraPos();
    void EnableCameras(bool enabled);
    void EnableCamMovement(bool enable);

    Camera* m_Cam = nullptr;
    std::vector<Camera*> m_StillCams;
    Slider* m_Slider = nullptr; // 1 far, 0 near
    Vec2 m_BotLeft;
    Vec2 m_TopRight;
    float m_TowardsSpeed = 1; // flights a second

protected:
    void OnFrame(float dt) override;

private:
    struct Grip {
        Vec2 finger;
        Vec2 camera;
    };

    void Fly(float dt);
    void FollowFinger();

    bool m_LockedMovement = false; // true lets the camera move: it is locked to the finger or to a flight
    bool m_Zooming = false;
    bool m_MovingTowards = false;
    Vec2 m_Target;
    float m_MovingETA = 0;
    std::optional<Grip> m_Grip;
};

} // namespace zanto
