#pragma once

#include "engine/component.h"

#include <array>
#include <string>
#include <vector>

namespace zanto {

// The intro's film in four overlapping scenes: the astronaut who drops his tortilla, the statue that blesses it, the
// city it falls over and the plate it lands on. After a reset it starts at the third, with the count on the tortilla.
class IntroAnimManager : public Component, public Single<IntroAnimManager> {
public:
    struct Cue {
        Animator* animator = nullptr;
        std::string clip;
    };
    struct Act {
        Node* set = nullptr; // everything the scene shows
        std::vector<Cue> cues;
        std::vector<ParticleSystem*> particles;
        ParticleSystem* stars = nullptr;
        float nextStart = 0; // seconds into this scene at which the next one begins
        float duration = 0;
        bool active = false;
        float eta = 0;
    };

    void StopAll();
    void PlayScene01();
    void PlayScene02();
    void PlayScene03();
    void PlayScene04();
    void StopScene01() { Stop(0); }
    void StopScene02() { Stop(1); }
    void StopScene03() { Stop(2); }
    void StopScene04();

    int m_ResetCount = 0;

    std::array<Act, 4> m_Scenes;
    Color m_StarsColor;

    // The last scene sinks behind the tortilla, and then the reset marks fade.
    std::vector<Canvas*> m_Backgrounds;
    int m_StaticOrderInLayer = -3;
    float m_TimeForSorting = 0;
    float m_TimeToStartFade = 0;
    float m_FadeDuration = 0;

    // The reset marks
    std::vector<Sprite> m_ResetSymbols; // by digit
    Material* m_TacoMat = nullptr;
    Sprite m_TacoBase;
    Sprite m_TacoReset;
    std::vector<Image*> m_TacoSymbolsLeft;
    std::vector<Image*> m_TacoSymbolsRight;
    std::vector<Image*> m_TacoSymbolsCenter;

protected:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void Play(int scene);
    void Stop(int scene);
    void UpdateScene(int scene, float dt);
    void UpdateScene04(float dt);
    void ShowResetMarks(int count);
    void SetMarksOpacity(float alpha);

    bool m_Unsorted = false;
};

} // namespace zanto
