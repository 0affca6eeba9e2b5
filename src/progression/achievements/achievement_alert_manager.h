#pragma once

#include "engine/component.h"

#include <deque>
#include <string>

namespace zanto {

// Announces each newly reached achievement level with a banner that slides in, rests and slides out, one at a time.
class AchievementAlertManager : public Component, public Single<AchievementAlertManager> {
public:
    void SubscribeAchievement(const std::string& achName);
    void OnTouchAchievement();
    void CloseAchievement();
    void HideAll();

    // The sliding banner, with the lengths of its clips.
    Image* m_AnimatedHolderImg = nullptr;
    Animator* m_AnimatedHolderAnim = nullptr;
    float m_AchEnter = 0;
    float m_AchOut = 0;

    // The resting banner.
    Image* m_StaticHolderImg = nullptr;
    Button* m_StaticHolderBtn = nullptr;
    Label* m_AchievementUnlockedTxt = nullptr;
    Label* m_AchievementNameTxt = nullptr;
    Image* m_StarMedalLeft = nullptr;
    Image* m_StarMedalRight = nullptr;

    float m_AchievementDisplayDuration = 0;
    float m_TimeBetweenAchievements = 0;

protected:
    void OnCreate() override { HideAll(); }
    void OnFrame(float dt) override;

private:
    void InitializeHolder();
    Routine SlideIn();
    Routine SlideOut();
    void Slide(const char* clip, const char* longScreenClip);
    void StopSliding();
    void ShowRestingBanner(bool show);
    void ShowOldestName();

    std::deque<std::string> m_AchievementsList;
    bool m_ShowingHolder = false;
    bool m_ShowingInfo = false;
    float m_ETA = 0;
};

} // namespace zanto
