// Idle motion, and clips that follow a formula.
#include "scene/kit/kit.h"

namespace zanto::scene {
namespace {

// Play is called before the clip has any tracks, so the callers here key a clip that is already
// running.
Clip& Forever(Node& node, float period)
{
    auto& animator = node.Add<Animator>();
    Clip& clip = animator.AddClip("Idle", period).Loop();
    animator.Play("Idle");
    return clip;
}

} // namespace

void Bob(Node& node, float height, float period)
{
    // The height is read once and becomes the middle of the swing, so the node must be in place
    // before this call. At y 10 with a height of 3 it moves between 7 and 13.
    const float y = node.Position().y;
    Forever(node, period)
        .MoveY(node, {{0, y - height}, {period / 2, y + height, Ease::InOut}, {period, y - height, Ease::InOut}});
}

void Sway(Node& node, float degrees, float period)
{
    Forever(node, period)
        .Rotate(node, {{0, -degrees}, {period / 2, degrees, Ease::InOut}, {period, -degrees, Ease::InOut}});
}

void Pulse(Node& node, float growth, float period)
{
    Forever(node, period).Scale(node, {{0, 1}, {period / 2, 1 + growth, Ease::InOut}, {period, 1, Ease::InOut}});
}

void Spin(Node& node, float period)
{
    // Only the direction depends on the sign: 4 and -4 both take four seconds, towards -360 and
    // 360 degrees.
    Forever(node, std::abs(period)).Rotate(node, {{0, 0}, {std::abs(period), period > 0 ? -360.0f : 360.0f}});
}

void Nudgeable(Node& node, float growth, float length)
{
    // Unlike the idle clips, this one is added without being played or looped.
    node.Add<Animator>()
        .AddClip("Nudge", length)
        .Scale(node, {{0, 1}, {length / 2, 1 + growth, Ease::Out}, {length, 1, Ease::InOut}});
}

Clip& Follow(Clip& clip, std::function<void(float)> pose)
{
    // Both keys pair a time with the same number, so the pose works in seconds rather than in a
    // share of the clip.
    return clip.Drive({{0, 0}, {clip.Length(), clip.Length()}}, std::move(pose));
}

float Wave(float seconds, float perSecond)
{
    // At 2 cycles a second the first crest, 1, comes after 0.125 seconds.
    return std::sin(2 * Pi * seconds * perSecond);
}

} // namespace zanto::scene
