#pragma once

#include "engine/component.h"

#include <array>
#include <string>

namespace zanto {

class GlobeTextTaco;
class TacoPeople;

// Lets one person at a time pop up beside the plate, say a line and sink again: a customer, or the guide with
// something to tell. One request of the guide's can wait for the place to be free.
class TacoPeopleManager : public Component, public Single<TacoPeopleManager> {
public:
    void Initialize();

    void MakePersonAppear();
    void MakeTutorial(int line, bool stayUp);
    void MakeGuideTip(bool all);
    // The profits as shown, and their count, which picks the form of the words after them.
    void MakeGuideFiesta(const std::string& profits, double tacos);
    void MakeGuideEclipse();
    void UpdateGuideEclipse();
    void StashTutorial(int line, const std::string& fiestaTacos, bool permanent);
    void SetupGoUp();

    // A random event takes the screen: a line of the guide's that is being said goes, and is said again once the event
    // has been shown, so that the player can read it.
    void HoldGuideForEvent();

    void KillGuideEclipse();
    void KillPermanentTuto();
    void KillParticles();

    // No customers come during a tutorial phase.
    void StartTutorialPhase() { m_TutorialPhase = true; }
    void EndTutorialPhase() { m_TutorialPhase = false; }

    // What is said.
    std::string EclipseInfo();
    std::string SearchMessage() const;
    std::string GetMessage() const;
    std::string GetGuideMessage() const;
    std::string GetGuideTutorial(int line) const;

    // The height of a rising figure after so many seconds: it overshoots and is at rest after one.
    static float GetHeightCurve(float x) { return 450 * x - 360 * x * x - 90; }

    // By side.
    std::array<Node*, 2> m_Persons{};
    std::array<GlobeTextTaco*, 2> m_Globes{};
    std::array<TacoPeople*, 2> m_TacoPeople{};
    std::array<ParticleSystem*, 2> m_Particles{};

    float m_HeightZero = -90;
    float m_MaxSpeed = 0;
    float m_DurationNormal = 3;
    float m_DurationGuideTuto = 6;
    bool IS_FORCED = false;

    bool m_TutorialPhase = false;

protected:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

private:
    enum class Phase { Empty, Rising, Up, Sinking };

    bool personOnDisplay() const { return m_Phase != Phase::Empty; }
    bool HeldByEvent() const;
    void BringUpGuide(int line, bool pointing);
    void ReplayStash();
    void Rise(float dt);
    void Stay(float dt);
    void Dismiss();
    void Sink(float dt);

    Phase m_Phase = Phase::Empty;
    int m_leftOrRight = 0;
    float m_Duration = 0;
    float m_ETACurve = 0;
    float m_ETA = 0;
    // Units per frame.
    float m_trueMaxSpeed = 0;
    float m_curSpeed = 0;

    bool m_IsGuide = false;
    bool m_IsTutorial = false;
    bool m_AllTips = false;
    bool guideUpForever = false;
    bool eclipse = false;
    int m_TutIndex = 0;
    std::string eclipseText;
    std::string m_FiestaProfits;
    double m_FiestaCount = 0; // of the fiesta guide, shown or waiting

    bool shouldMakeTutorial = false;
    int m_StashedIndex = 0;
    bool m_ShouldBePermanent = false;
    std::string m_FiestaTacos;
    bool m_HeldForEvent = false; // the stashed line waits for the event to let go of the taco screen
};

} // namespace zanto
