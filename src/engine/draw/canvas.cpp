/*
 * Canvases, raycasters and groups enter themselves in their node's roles when made, and canvases
 * also join the scene's list in order of making.
 */
#include "engine/draw/canvas.h"

#include "engine/scene.h"

namespace zanto {

Canvas::Canvas()
{
    GetNode().roles.canvas = this;
    GetNode().GetScene().m_Canvases.push_back(this);
}

Canvas::Canvas(Layer onLayer, int order) : Canvas()
{
    layer = onLayer;
    sortOrder = order;
}

Canvas::~Canvas()
{
    std::erase(Scene::Current().m_Canvases, this);
}

Raycaster::Raycaster()
{
    GetNode().roles.raycaster = this;
}

void ShowCanvas(Canvas* canvas, Raycaster* raycaster, bool shown)
{
    // The canvas must exist; the raycaster may be null.
    canvas->SetEnabled(shown);
    if (raycaster)
        raycaster->SetEnabled(shown);
}

CanvasGroup::CanvasGroup()
{
    GetNode().roles.group = this;
}

} // namespace zanto
