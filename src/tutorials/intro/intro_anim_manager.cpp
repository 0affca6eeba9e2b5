/*
 * Plays the intro as a chain of scenes, each with its own clock. While a scene runs, UpdateScene
 * starts its successor at nextStart and stops the scene itself at duration, so two can be on
 * screen together. The last scene has no successor: it reorders the backgrounds, fades the reset
 * marks and then waits for StopScene04. m_ResetCount is read when the third scene starts, so it
 * must be set by then.
 */
#include "tutorials/intro/intro_anim_manager.h"

#include "engine/engine.h"

namespace zanto {
namespace {

constexpr int LastScene = 3;

} // namespace

void IntroAnimManager::OnCreate()
{
    StopAll();
}

void IntroAnimManager::StopAll()
{
    StopScene01();
    StopScene02();
    StopScene03();
    StopScene04();
}

void IntroAnimManager::PlayScene01()
{
    Play(0);
}

void IntroAnimManager::PlayScene02()
{
    Play(1);
}

void IntroAnimManager::PlayScene03()
{
    m_TacoMat->SetTexture("_MainTex", m_ResetCount > 0 ? m_TacoReset : m_TacoBase);
    ShowResetMarks(m_ResetCount);
    Play(2);
}

void IntroAnimManager::PlayScene04()
{
    Play(LastScene);
    m_Unsorted = false;
    // The third scene may still be running here, and its stars would overlap with those just
    // started.
    m_Scenes[2].stars->Stop();
}

void IntroAnimManager::StopScene04()
{
    Stop(LastScene);
    m_Unsorted = false;
    // Undoes a fade that was cut short, so the marks are opaque for the next showing.
    SetMarksOpacity(1);
}

void IntroAnimManager::Play(int scene)
{
    Act& act = m_Scenes[scene];
    act.set->SetActive(true);
    for (const Cue& cue : act.cues) {
        cue.animator->SetEnabled(true);
        cue.animator->Play(cue.clip);
    }
    for (ParticleSystem* particles : act.particles)
        particles->Play();
    act.stars->settings.colors = {m_StarsColor};
    act.stars->Play();
    act.active = true;
    act.eta = 0;
}

void IntroAnimManager::Stop(int scene)
{
    Act& act = m_Scenes[scene];
    for (const Cue& cue : act.cues) {
        cue.animator->Stop();
        cue.animator->SetEnabled(false);
    }
    for (ParticleSystem* particles : act.particles)
        particles->Stop();
    act.stars->Stop();
    act.set->SetActive(false);
    act.active = false;
}

void IntroAnimManager::OnFrame(float dt)
{
    for (int scene = 0; scene < LastScene; ++scene) {
        if (m_Scenes[scene].active)
            UpdateScene(scene, dt);
    }
    if (m_Scenes[LastScene].active)
        UpdateScene04(dt);
}

void IntroAnimManager::UpdateScene(int scene, float dt)
{
    static constexpr std::array PlayNext{&IntroAnimManager::PlayScene02, &IntroAnimManager::PlayScene03,
                                         &IntroAnimManager::PlayScene04};
    Act& act = m_Scenes[scene];
    act.eta += dt;
    // The active check keeps the next scene from restarting on every frame of the overlap.
    // nextStart must not exceed duration, or this scene stops before it has started the next.
    if (act.eta >= act.nextStart && !m_Scenes[scene + 1].active)
        (this->*PlayNext[scene])();
    if (act.eta >= act.duration)
        Stop(scene);
}

void IntroAnimManager::UpdateScene04(float dt)
{
    Act& act = m_Scenes[LastScene];
    act.eta += dt;
    // The flag makes the reordering happen once per showing.
    if (!m_Unsorted && act.eta >= m_TimeForSorting) {
        Log::Info("Updating scene 04, time for sorting: {}", act.eta);
        for (Canvas* background : m_Backgrounds)
            background->sortOrder = m_StaticOrderInLayer;
        m_Unsorted = true;
    }

    // Below 0 the fade has not begun. With a start of 2 and a duration of 4, second 3 gives 0.25
    // and leaves the marks at 0.75 opacity.
    const float faded = (act.eta - m_TimeToStartFade) / m_FadeDuration;
    if (faded >= 1) {
        // Puts the base texture and a zero fade back, so the material does not carry the finished
        // fade into a later showing.
        m_TacoMat->SetTexture("_MainTex", m_TacoBase);
        m_TacoMat->SetTexture("_ToTex", m_TacoBase);
        m_TacoMat->SetFloat("_Fade", 0);
        ShowResetMarks(0);
        act.active = false; // its pictures stay until it is stopped
    } else if (faded >= 0) {
        m_TacoMat->SetFloat("_Fade", faded);
        SetMarksOpacity(1 - faded);
    }
}

// Two digits up to 99; beyond that, one mark for "countless".
void IntroAnimManager::ShowResetMarks(int count)
{
    const bool digits = count > 0 && count < 100;
    const auto show = [](const std::vector<Image*>& marks, bool shown, Sprite symbol) {
        for (Image* mark : marks) {
            mark->SetEnabled(shown);
            if (symbol)
                mark->sprite = symbol;
        }
    };
    // A count of 7 shows 0 and 7, and 42 shows 4 and 2. Hidden marks get an empty sprite, which
    // leaves their old symbol in place.
    show(m_TacoSymbolsLeft, digits, digits ? m_ResetSymbols[count / 10] : Sprite());
    show(m_TacoSymbolsRight, digits, digits ? m_ResetSymbols[count % 10] : Sprite());
    show(m_TacoSymbolsCenter, count >= 100, {});
    SetMarksOpacity(1);
}

void IntroAnimManager::SetMarksOpacity(float alpha)
{
    for (const auto* marks : {&m_TacoSymbolsLeft, &m_TacoSymbolsRight, &m_TacoSymbolsCenter}) {
        for (Image* mark : *marks)
            mark->SetAlpha(alpha);
    }
}

} // namespace zanto
