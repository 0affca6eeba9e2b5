#include "scene/tutorials/hand_anchor.h"

#include "engine/draw/passes.h"
#include "engine/engine.h"
#include "tutorials/guide/pointing_hand.h"

namespace zanto::scene {
namespace {

// How far the hand reaches to the right of and below its fingertip.
constexpr Vec2 HandReach{72, 80};
// A taller target is a picture, which need not fill its corners.
constexpr float TallestCaptioned = 70;
constexpr Vec2 RingMargin{12, 12};
constexpr float FadeSeconds = 0.15f;

} // namespace

void HandAnchor::OnCreate()
{
    m_Group = GetNode().Get<CanvasGroup>();
}

Vec2 HandAnchor::Spot() const
{
    return GetNode().Position();
}

void HandAnchor::OnFrame(float dt)
{
    m_Pointing = hand->IsDisplayed() && (!isPossible || isPossible()) && (!target || FollowTarget());
    m_Group->alpha = m_Pointing ? Clamp01(m_Group->alpha + dt / FadeSeconds) : 0;
}

bool HandAnchor::FollowTarget()
{
    const Scene& scene = GetNode().GetScene();
    std::optional<Rect> seen;
    WalkPasses(scene, [&](const Sighting& sighting) {
        if (&sighting.node == &target->GetNode())
            seen = sighting.toScreen.Bounds(sighting.rect);
    });
    if (!seen || ControlAt(scene, seen->Centre()) != target)
        return false;

    // Near an edge it reaches in from the other side. Its tip sits off centre, to leave the caption readable.
    const Vec2 edge = Screen::Size() / 2;
    const Vec2 centre = seen->Centre();
    const Vec2 side{centre.x + HandReach.x > edge.x ? -1.0f : 1.0f, centre.y - HandReach.y < -edge.y ? -1.0f : 1.0f};
    const bool isPicture = seen->Size().y > TallestCaptioned;
    const Vec2 offset = isPicture ? Vec2{} : seen->Size() * Vec2{0.25f, -0.22f};
    GetNode().SetPosition(centre + offset * side);
    GetNode().SetScale(side);
    ring->SetPosition(Vec2{} - offset);
    ring->SetSize(seen->Size() + RingMargin);
    ring->SetActive(!isPicture);
    return true;
}

} // namespace zanto::scene
