#pragma once

#include "engine/draw/camera.h"

// The one walk over cameras, canvases and nodes that decides both what is seen and what is touched. Screen positions
// are units from the screen's centre.
namespace zanto {

class Control;

// What is this near the screen may reach into it, as a label can, or be about to scroll in.
constexpr float NearbyUnits = 320;

// A node as one camera sees it.
struct Sighting {
    const Node& node;
    const Camera& camera;
    Transform toScreen;
    Rect rect; // local
    Rect clip; // on the screen
    float alpha;
    float sink;         // how far a control at or above it is pressed
    bool touchable;     // as far as raycasters and canvas groups go
    bool ahead = false; // below a canvas that is off, only to be made ready

    bool IsOnScreen() const { return toScreen.Bounds(rect).Grown(0.01f).Overlaps(clip); }
};

// Visits, from back to front, every node with a graphic or a control that some camera is shown; with `ahead` also
// those below canvases that are off but preparedWhileOff.
void WalkPasses(const Scene& scene, const std::function<void(const Sighting&)>& visit, bool ahead = false);

struct Hit {
    const Node* node = nullptr;
    const Camera* camera = nullptr;
};

// The frontmost node that takes a touch at the point.
Hit HitTest(const Scene& scene, Vec2 point);
// Whether this one would take a touch at the point if nothing lay over it.
bool TakesTouch(const Sighting& sighting, Vec2 point);

// The control that a touch on a node, or at a point, presses; null when there is none or it cannot be used.
Control* ControlOf(const Node* node);
Control* ControlAt(const Scene& scene, Vec2 point);

} // namespace zanto
