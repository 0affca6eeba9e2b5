#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// A bench for hearing how two tracks cross-fade. The key X sends both close to the seam of their loops.
class ROLATESTING : public Component {
public:
    enum class CROSSTYPE {
        SourceA, // only A fades, over B
        Both,
        Samples, // the silent track is stopped, and comes back at the other one's position
    };

    void FakeStart();
    // Fades over to the other track; ignored during a fade.
    void SwitchVolumes();
    // Plays one of m_Sources alone.
    void PlayMusicID(int id);

    AudioSource* m_SourceA = nullptr;
    AudioSource* m_SourceB = nullptr;
    std::vector<AudioSource*> m_Sources;
    CROSSTYPE m_CrossfadeType = CROSSTYPE::Both;
    float m_FadeTime = 1;

    // Read-outs
    bool m_SourceA_IsPlaying = false;
    bool m_SourceB_IsPlaying = false;
    int m_SourceA_Samples = 0;
    int m_SourceB_Samples = 0;

protected:
    void OnFrame(float dt) override;

private:
    AudioSource& Rising() const { return m_AOn ? *m_SourceA : *m_SourceB; }
    AudioSource& Falling() const { return m_AOn ? *m_SourceB : *m_SourceA; }
    void StepFade(float dt);

    bool m_AOn = true;
    bool m_OnFade = false;
    bool m_Initialized = false;
    float m_CurTime = 0;
};

} // namespace zanto
