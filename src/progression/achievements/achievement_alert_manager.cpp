/*
 * Queues achievement names and shows them one at a time on a banner. A new name starts a cycle if
 * none is running: slide in, rest until the display time is over or the player touches the banner,
 * slide out, then begin again while names wait. m_ShowingHolder spans the whole cycle,
 * m_ShowingInfo just the rest.
 */
#include "progression/achievements/achievement_alert_manager.h"

#include "core/audio/audio_manager.h"
#include "engine/engine.h"
#include "ui/layout/ui_ls_adapt_manager.h"

namespace zanto {

void AchievementAlertManager::SubscribeAchievement(const std::string& achName)
{
    m_AchievementsList.push_back(achName);
    // While a cycle runs the name simply waits in the queue; SlideOut finds it there.
    if (!m_ShowingHolder)
        InitializeHolder();
}

void AchievementAlertManager::InitializeHolder()
{
    m_ETA = 0;
    m_ShowingHolder = true;
    Start(SlideIn());
}

Routine AchievementAlertManager::SlideIn()
{
    Slide("ACH_Enter", "ACH_Enter_LS");
    AudioManager::Instance->PlaySFXSpecific(SFXID::AchievementBanner0);
    co_await Seconds(m_AchEnter);
    StopSliding();
    ShowRestingBanner(true);
    ShowOldestName();
}

void AchievementAlertManager::ShowOldestName()
{
    if (m_AchievementsList.empty()) {
        Log::Warn("Try to delete an achievement from the queue, but the queue is empty!");
        return;
    }
    // front() refers into the queue, so the text is handed over before the pop destroys it.
    m_AchievementNameTxt->SetText(m_AchievementsList.front());
    m_AchievementsList.pop_front();
}

void AchievementAlertManager::OnFrame(float dt)
{
    if (!m_ShowingInfo)
        return;
    // Counts up from zero, and only while the banner rests, so the slides don't use up display
    // time.
    m_ETA += dt;
    if (m_ETA >= m_AchievementDisplayDuration)
        CloseAchievement();
}

void AchievementAlertManager::OnTouchAchievement()
{
    if (m_ShowingHolder)
        CloseAchievement();
}

void AchievementAlertManager::CloseAchievement()
{
    m_ETA = 0;
    Start(SlideOut());
}

Routine AchievementAlertManager::SlideOut()
{
    ShowRestingBanner(false);
    Slide("ACH_Out", "ACH_Out_LS");
    co_await Seconds(m_AchOut);
    StopSliding();
    if (m_AchievementsList.empty()) {
        // Cleared only once the queue is empty. It stays true through the pause below, so a name
        // arriving then joins the queue instead of starting a second cycle.
        m_ShowingHolder = false;
        co_return;
    }
    co_await Seconds(m_TimeBetweenAchievements);
    InitializeHolder();
}

void AchievementAlertManager::Slide(const char* clip, const char* longScreenClip)
{
    m_AnimatedHolderImg->SetEnabled(true);
    m_AnimatedHolderAnim->SetEnabled(true);
    m_AnimatedHolderAnim->Play(UILSAdaptManager::Instance->m_IsLongScreen ? longScreenClip : clip);
}

void AchievementAlertManager::StopSliding()
{
    m_AnimatedHolderAnim->Play("ACH_Idle");
    m_AnimatedHolderAnim->SetEnabled(false);
    m_AnimatedHolderImg->SetEnabled(false);
}

void AchievementAlertManager::ShowRestingBanner(bool show)
{
    m_ShowingInfo = show;
    for (Component* part :
         std::initializer_list<Component*>{m_StaticHolderImg, m_StaticHolderBtn, m_AchievementUnlockedTxt,
                                           m_AchievementNameTxt, m_StarMedalLeft, m_StarMedalRight})
        part->SetEnabled(show);
}

// Leaves the queue and m_ShowingHolder as they are; just the visible parts go.
void AchievementAlertManager::HideAll()
{
    StopSliding();
    ShowRestingBanner(false);
}

} // namespace zanto
