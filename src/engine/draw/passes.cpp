/*
 * Collects the enabled cameras and the shown canvases that have a layer, sorts both, and walks the
 * nodes below each canvas once for each camera whose mask includes it. On the way down, Descend
 * combines transform, clip, alpha and touch state, and the visitor gets a Sighting for each node
 * worth reporting. HitTest uses the same walk, so the order of drawing also decides what a touch
 * reaches.
 */
#include "engine/draw/passes.h"

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/scene.h"
#include "engine/widgets/control.h"
#include "engine/world.h"

namespace zanto {
namespace {

// What a node hands down to its children.
struct Inherited {
    Transform toScreen;
    Rect rect;
    Rect clip;
    float alpha = 1;
    float sink = 0;
    bool raycasts = false;
    bool blocksTouches = true;
};

// A disabled canvas hides its node and, as the walk stops there, everything below it.
bool IsHidden(const Node& node)
{
    return !node.IsActive() || (node.roles.canvas && !node.roles.canvas->IsEnabled());
}

bool IsShown(const Node* node)
{
    return !node || (!IsHidden(*node) && IsShown(node->Parent()));
}

// Works out a node's state from its parent's. Transform and rectangle both need the parent's
// rectangle, and the clip needs the node's own, so it comes last.
Inherited Descend(const Inherited& parent, const Node& node)
{
    Inherited own = parent;
    own.toScreen = parent.toScreen * node.ToParent(parent.rect);
    own.rect = node.LocalRect(node.SizeWithin(parent.rect.Size()));
    const Node::Roles& roles = node.roles;
    // The nearest raycaster decides alone, even a disabled one, which turns touches off below it.
    // Groups add up instead: alphas of 0.5 and 0.5 give 0.25, and one group that does not block
    // touches settles it for its whole subtree.
    if (roles.raycaster)
        own.raycasts = roles.raycaster->IsEnabled();
    if (roles.group && roles.group->IsEnabled()) {
        own.alpha *= roles.group->alpha;
        own.blocksTouches &= roles.group->blocksTouches;
    }
    // Replaces the inherited value rather than adding to it, so a control inside a pressed one
    // shows its own sink.
    if (roles.control)
        own.sink = roles.control->Sink();
    if (roles.clips)
        own.clip = own.clip.Intersection(own.toScreen.Bounds(own.rect));
    return own;
}

class Walk {
public:
    Walk(const Camera& camera, const std::function<void(const Sighting&)>& visit, bool ahead)
        : m_Camera(camera), m_Visit(visit), m_Ahead(ahead)
    {
    }

    void FromCanvas(const Node& node) const { Visit(node, Above(node), false); }

private:
    // Recurses to the root first, so a canvas deep in the tree still gets the transform, alpha and
    // clip of all its ancestors.
    Inherited Above(const Node& node) const
    {
        if (const Node* parent = node.Parent())
            return Descend(Above(*parent), *parent);
        const Rect screen = Rect::Around({}, Screen::Size());
        return {m_Camera.View(), {}, m_Camera.clip ? m_Camera.clip->Intersection(screen) : screen};
    }

    void Visit(const Node& node, const Inherited& parent, bool ahead) const
    {
        // Alpha is only ever multiplied on the way down, so at zero the whole subtree can be
        // dropped.
        const Inherited own = Descend(parent, node);
        // What is not drawn takes no touch: a pop-up fading in is touchable from its first visible frame.
        if (own.alpha <= 0)
            return;
        const bool touchable = own.raycasts && own.blocksTouches && !ahead;
        // Drops the subtree too, so children of such a node must not reach further than
        // NearbyUnits beyond it.
        if (node.roles.staysNear && !own.toScreen.Bounds(own.rect).Grown(NearbyUnits).Overlaps(own.clip))
            return;
        if (node.roles.graphic || node.roles.control)
            m_Visit({node, m_Camera, own.toScreen, own.rect, own.clip, own.alpha, own.sink, touchable, ahead});
        // Children come after their parent and in list order, which puts later ones in front.
        for (const auto& child : node.Children()) {
            const Canvas* canvas = child->roles.canvas;
            // WalkPasses starts from canvases with a layer of their own; entering them here would
            // visit them twice.
            if (canvas && canvas->layer)
                continue;
            if (!IsHidden(*child))
                Visit(*child, own, ahead);
            else if (m_Ahead && child->IsActive() && canvas && canvas->preparedWhileOff)
                Visit(*child, own, true);
        }
    }

    const Camera& m_Camera;
    const std::function<void(const Sighting&)>& m_Visit;
    bool m_Ahead;
};

} // namespace

void WalkPasses(const Scene& scene, const std::function<void(const Sighting&)>& visit, bool ahead)
{
    std::vector<const Camera*> cameras;
    // The union of all masks drops canvases that no camera shows before they are sorted.
    LayerMask seen = 0;
    for (const Camera* camera : scene.Cameras()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
            seen |= camera->mask;
        }
    }
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : scene.Canvases()) {
        if (canvas->layer && (seen & MaskOf(*canvas->layer)) && IsShown(&canvas->GetNode()))
            canvases.push_back(canvas);
    }
    // Stable sorts, so cameras or canvases with equal order keep the scene's order and do not swap
    // between frames.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);

    // Camera order outranks canvas order: every canvas of an earlier camera lies behind those of a
    // later one.
    for (const Camera* camera : cameras) {
        for (const Canvas* canvas : canvases) {
            if (camera->mask & MaskOf(*canvas->layer))
                Walk(*camera, visit, ahead).FromCanvas(canvas->GetNode());
        }
    }
}

bool TakesTouch(const Sighting& sighting, Vec2 point)
{
    const Node::Roles& roles = sighting.node.roles;
    // A graphic, when there is one, decides alone. Reading the control otherwise relies on Visit
    // reporting only nodes that have one or the other.
    const bool solid =
        roles.graphic ? roles.graphic->IsEnabled() && roles.graphic->takesTouches : roles.control->IsEnabled();
    // The determinant must be tested before Inverse: a node scaled to zero has none.
    return solid && sighting.touchable && sighting.clip.Contains(point) && sighting.toScreen.Determinant() != 0
        && sighting.rect.Contains(sighting.toScreen.Inverse()(point));
}

Hit HitTest(const Scene& scene, Vec2 point)
{
    Hit hit;
    // The walk runs from back to front, so each later match replaces the earlier one and the
    // frontmost remains.
    WalkPasses(scene, [&](const Sighting& sighting) {
        if (TakesTouch(sighting, point))
            hit = {&sighting.node, &sighting.camera};
    });
    return hit;
}

Control* ControlOf(const Node* node)
{
    // Disabled controls are passed over in favour of one further up, but an enabled control that
    // is not usable ends the search with null.
    while (node && !(node->roles.control && node->roles.control->IsEnabled()))
        node = node->Parent();
    return node && node->roles.control->IsUsable() ? node->roles.control : nullptr;
}

Control* ControlAt(const Scene& scene, Vec2 point)
{
    return ControlOf(HitTest(scene, point).node);
}

} // namespace zanto
