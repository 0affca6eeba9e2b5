/*
 * Builds what Animator plays: tracks, which are functions that sample their keys at a time and set
 * a value, and cues sorted by time. Tracks hold their targets by reference, so these must outlive
 * any posing of the clip.
 */
#include "engine/motion/clip.h"

#include "engine/draw/canvas.h"
#include "engine/motion/keys.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

namespace zanto {

// The minimum keeps the length above zero, by which Animator wraps the time of a loop.
Clip::Clip(std::string name, float length) : m_Name(std::move(name)), m_Length(std::max(length, 0.001f)) { }

template <class T, class Apply>
Clip& Clip::Track(Keys<T> keys, Apply apply)
{
    // Sample needs at least one key, so an empty list adds no track. Tracks run in the order they
    // were added; of two that set the same value, the later wins.
    if (!keys.empty())
        m_Tracks.push_back(
            [keys = std::move(keys), apply = std::move(apply)](float time) { apply(Sample(keys, time)); });
    return *this;
}

Clip& Clip::Move(Node& node, Keys<Vec2> keys)
{
    return Track(std::move(keys), [&node](Vec2 at) { node.SetPosition(at); });
}
Clip& Clip::MoveX(Node& node, Keys<float> keys)
{
    return Track(std::move(keys), [&node](float x) { node.SetX(x); });
}
Clip& Clip::MoveY(Node& node, Keys<float> keys)
{
    return Track(std::move(keys), [&node](float y) { node.SetY(y); });
}
Clip& Clip::Scale(Node& node, Keys<float> keys)
{
    return Track(std::move(keys), [&node](float scale) { node.SetScale(scale); });
}
Clip& Clip::Squash(Node& node, Keys<Vec2> scales)
{
    return Track(std::move(scales), [&node](Vec2 scale) { node.SetScale(scale); });
}
Clip& Clip::Resize(Node& node, Keys<Vec2> keys)
{
    return Track(std::move(keys), [&node](Vec2 size) { node.SetSize(size); });
}
Clip& Clip::Rotate(Node& node, Keys<float> degrees)
{
    return Track(std::move(degrees), [&node](float angle) { node.SetRotation(angle); });
}
Clip& Clip::Fade(Graphic& graphic, Keys<float> alphas)
{
    return Track(std::move(alphas), [&graphic](float alpha) { graphic.SetAlpha(alpha); });
}
Clip& Clip::Fade(CanvasGroup& group, Keys<float> alphas)
{
    return Track(std::move(alphas), [&group](float alpha) { group.alpha = alpha; });
}
Clip& Clip::Tint(Graphic& graphic, Keys<Color> keys)
{
    return Track(std::move(keys), [&graphic](Color color) { graphic.color = color; });
}
Clip& Clip::Show(Node& node, Keys<bool> active)
{
    // Booleans are not blended: the value switches at its key, and before the first key that key's
    // value already holds.
    return Track(std::move(active), [&node](bool shown) { node.SetActive(shown); });
}
Clip& Clip::Swap(Image& image, Keys<Sprite> keys)
{
    return Track(std::move(keys), [&image](Sprite sprite) { image.sprite = sprite; });
}
Clip& Clip::Drive(Keys<float> keys, std::function<void(float)> apply)
{
    // Runs at every pose, scrubbing included, unlike the calls added with At.
    return Track(std::move(keys), std::move(apply));
}

Clip& Clip::Frames(Image& image, const std::vector<Sprite>& frames)
{
    Keys<Sprite> keys;
    // The number of keys so far is the frame's index: four frames in 2 seconds start at 0, 0.5, 1
    // and 1.5. Without frames the loop never divides.
    for (const Sprite frame : frames)
        keys.push_back({m_Length * static_cast<float>(keys.size()) / static_cast<float>(frames.size()), frame});
    return Swap(image, std::move(keys));
}

Clip& Clip::At(float time, std::function<void()> call)
{
    return AddCue({time, std::move(call), {}});
}
Clip& Clip::Signal(float time, std::string name)
{
    return AddCue({time, {}, std::move(name)});
}

Clip& Clip::AddCue(Cue cue)
{
    // Playing time stops at the length, so a later cue would never be reached; one at 3 in a 2
    // second clip fires at 2.
    cue.time = std::min(cue.time, m_Length);
    // Animator searches the cues by time and stops at the first one still ahead, so they must stay
    // sorted. Those with equal times keep the order they were added in.
    m_Cues.insert(std::ranges::upper_bound(m_Cues, cue.time, {}, &Cue::time), std::move(cue));
    return *this;
}

Clip& Clip::Loop()
{
    // Takes precedence over Then: a looping clip never goes on to its next one.
    m_Loops = true;
    return *this;
}

Clip& Clip::Then(std::string next)
{
    // Looked up by name only when this clip ends, so that clip may be added later.
    m_Next = std::move(next);
    return *this;
}

} // namespace zanto
