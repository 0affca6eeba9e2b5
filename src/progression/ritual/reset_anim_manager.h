#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <string_view>
#include <vector>

namespace zanto {

class LightningToAnimManager;
class ParticleRotator;
class ResetTutoHand;

// The animators of one scene of the cinematic. Animator j names its clips "<j><suffix>".
struct AnimatorArray {
    std::vector<Animator*> m_Animator;
};

// Starts a reset and directs its cinematic: the jade is tapped until it breaks, lightning charges the tortilla within,
// a beam carries it up, and a comet takes it to the planets. The clips' events move the story on.
class ResetAnimManager : public TacoBase, public Single<ResetAnimManager> {
public:
    static constexpr int AstronautVariants = 13;
    static constexpr std::array m_AstronautsWithExtraAnimation{0, 2, 3, 5, 6, 7, 8, 9, 12};

    // Entries
    void Initialize(bool playIdle);
    void StartReset();
    void LoadReset();
    void LoadSpace();
    bool OnResetZone() const { return m_OnResetZone; }

    // The jade
    void JadeClicked();
    void JadeLetGo();
    void ResetHandTime();

    // Steps reached through the clips' events
    void PlayLidParticle();
    void Scene01IntroFinished();
    void Scene01BackToTapping();
    void Scene01BeginLightning();
    void Scene01EndLightning();
    void Scene01BeginPerkIntro();
    void EndOfScene01();
    void EndScene02();
    void EndOfResetScene();

    // Clips of the current scene
    void PlayAnimation(std::string_view suffix, bool specific, int id);
    void PlayFromRange(std::string_view suffix, int from, int to);
    void PlayAllExcept(std::string_view suffix, int except);
    void StopAll(bool playIdle);

    std::array<AnimatorArray, 3> m_Scenes;
    Node* m_Scene1GO = nullptr;
    Node* m_Scene2GO = nullptr;
    Node* m_Scene3GO = nullptr;
    Canvas* m_Obstruction = nullptr;
    Camera* m_ResetCamera = nullptr;

    // The game's own interface, switched off for the reset
    std::vector<Raycaster*> m_Raycasters;
    Canvas* m_PurpleAreaCanvas = nullptr;
    Canvas* m_ContextualCanvas = nullptr;

    int m_NeededJadeClicks = 5;
    std::vector<Sprite> m_JadeStones; // in pairs: each stage released, then pressed
    Image* m_JadeImage = nullptr;
    ParticleSystem* m_JadeTouchParticles = nullptr;
    ParticleSystem* m_JadeBusrtParticles = nullptr;
    ParticleSystem* m_JadeBreak = nullptr;
    ParticleSystem* m_LidParticle = nullptr;
    ResetTutoHand* m_TutoHand = nullptr;
    float m_HandTime = 1;

    Image* m_GlowHolder = nullptr;
    Image* m_TortillaGlow = nullptr;
    ParticleSystem* m_GainEnergy = nullptr;
    ParticleSystem* m_GlowBehind = nullptr;
    ParticleSystem* m_GlowBehindSmall = nullptr;
    ParticleSystem* m_BeamParticles = nullptr;
    std::vector<ParticleSystem*> m_EnergyTrails;
    std::vector<ParticleRotator*> m_Rotators;
    std::vector<LightningToAnimManager*> m_LightningManagers;

    bool m_OnResetZone = false; // from the cinematic's start until the scene reloads
    int m_CurScene = 0;
    int m_CurAstronautAnimation = 0;

protected:
    void OnFrame(float dt) override;

private:
    enum class Act { Intro, Tapping, Broken };

    void GrantSeeds();
    void EnterResetZone();
    void AdvanceJade();
    void BreakJade();
    void SetEnergy(bool on);
    void HideLightning();
    void StopScene01();
    void PlayScene02();
    void StopScene02();
    void PlayScene03();

    Act m_Scene01Act = Act::Intro;
    int m_JadeState = 0;
    int m_JadeClicks = 0;
    float m_HandETA = 0;
    bool m_ShowingHand = false;
};

} // namespace zanto
