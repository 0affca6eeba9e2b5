/*
 * Cameras enrol in their node's scene and convert between world and screen through position and
 * zoom.
 */
#include "engine/draw/camera.h"

#include "engine/scene.h"
#include "engine/world.h"

namespace zanto {

Camera::Camera(int order, LayerMask mask) : order(order), mask(mask)
{
    GetNode().GetScene().m_Cameras.push_back(this);
}

Camera::~Camera()
{
    std::erase(Scene::Current().m_Cameras, this);
}

float Camera::OrthographicSize() const
{
    return Screen::Size().y / 2 / zoom;
}

void Camera::SetOrthographicSize(float size)
{
    zoom = Screen::Size().y / 2 / size;
}

// With zoom 2 and the node at 10, a world point at 13 lands at 13 * 2 - 20 = 6.
Transform Camera::View() const
{
    return {{zoom, 0}, {0, zoom}, GetNode().WorldPosition() * -zoom};
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const
{
    return View().Inverse()(Screen::ToUnits(pixels));
}

} // namespace zanto
