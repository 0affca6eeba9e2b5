#pragma once

#include "engine/component.h"

namespace zanto {

class ResetAnimManager;

// One bolt of the cinematic's storm. After a short wait it plays one of four flickers.
class LightningToAnimManager : public Component {
public:
    static constexpr int Flickers = 4;

    void BeginLightning(int n);
    void Hide();

    // Reached through the clips
    void DoLightningLoop();
    void AnimFinished();

    ResetAnimManager* m_Manager = nullptr;
    Animator* m_Animator = nullptr;
    Image* m_Bolt = nullptr;
    bool m_IsCommunicator = false; // the one bolt that reports the storm's end

private:
    int m_doChoice = 0;
};

} // namespace zanto
