#pragma once

#include "engine/draw/canvas.h"

namespace zanto {

// Shows or hides a pop-up's content together with its touches.
inline void ShowPopupContent(Canvas* canvas, Raycaster* raycaster, bool visible)
{
    canvas->SetEnabled(visible);
    if (raycaster)
        raycaster->SetEnabled(visible);
}

} // namespace zanto
