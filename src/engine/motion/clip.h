#pragma once

#include "engine/component.h"

namespace zanto {

// A keyframed animation of any number of nodes. Key times are seconds, and the builders chain:
//   animator.AddClip("Hop", 0.4f).Move(ball, {{0, {0, 0}}, {0.2f, {0, 30}, Ease::Out}, {0.4f, {0, 0},
//   Ease::In}}).Loop();
class Clip {
public:
    template <class T>
    using Keys = std::vector<Key<T>>;

    Clip(std::string name, float length);

    Clip& Move(Node& node, Keys<Vec2> keys);
    Clip& MoveX(Node& node, Keys<float> keys);
    Clip& MoveY(Node& node, Keys<float> keys);
    Clip& Scale(Node& node, Keys<float> keys);
    Clip& Squash(Node& node, Keys<Vec2> scales);
    Clip& Resize(Node& node, Keys<Vec2> keys);
    Clip& Rotate(Node& node, Keys<float> degrees);
    Clip& Fade(Graphic& graphic, Keys<float> alphas);
    Clip& Fade(CanvasGroup& group, Keys<float> alphas);
    Clip& Tint(Graphic& graphic, Keys<Color> keys);
    Clip& Show(Node& node, Keys<bool> active);
    Clip& Swap(Image& image, Keys<Sprite> keys);
    // The frames share the clip's length evenly.
    Clip& Frames(Image& image, const std::vector<Sprite>& frames);
    // Any other value.
    Clip& Drive(Keys<float> keys, std::function<void(float)> apply);

    // Called when playing passes the time; scrubbing calls nothing.
    Clip& At(float time, std::function<void()> call);
    // Raises the animator's `signalled` with this name.
    Clip& Signal(float time, std::string name);
    Clip& Loop();
    // The clip that plays when this one ends.
    Clip& Then(std::string next);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }

private:
    friend class Animator;

    struct Cue {
        float time;
        std::function<void()> call;
        std::string signal;
    };

    template <class T, class Apply>
    Clip& Track(Keys<T> keys, Apply apply);
    Clip& AddCue(Cue cue);

    std::string m_Name;
    float m_Length;
    bool m_Loops = false;
    std::string m_Next;
    std::vector<std::function<void(float)>> m_Tracks;
    std::vector<Cue> m_Cues;
};

} // namespace zanto
