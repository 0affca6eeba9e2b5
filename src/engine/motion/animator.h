#pragma once

#include "engine/motion/clip.h"

namespace zanto {

// Plays one of its clips at a time. Disabled, or at the end of a clip, it leaves the pose as it is.
class Animator : public Component {
public:
    float speed = 1;
    Event<const std::string&> signalled;

    Clip& AddClip(std::string name, float length);
    bool HasClip(std::string_view name) const;

    // Restarts the clip at a share of its length and, unless disabled, takes that pose at once. At speed 0 this scrubs.
    void Play(std::string_view name, float normalizedTime = 0);
    // Leaves the pose, and is in no clip.
    void Stop();

    // The clip that was played last, finished or not.
    bool IsIn(std::string_view name) const { return m_Clip && m_Clip->Name() == name; }
    bool IsPlaying() const { return m_Clip && !m_Finished; }

protected:
    void OnFrame(float dt) override;

private:
    const Clip* FindClip(std::string_view name) const;
    void Pose() const;
    bool RaiseCues();

    std::vector<std::unique_ptr<Clip>> m_Clips;
    const Clip* m_Clip = nullptr;
    float m_Time = 0;
    std::size_t m_NextCue = 0;
    unsigned m_Plays = 0;
    bool m_Finished = false;
};

} // namespace zanto
