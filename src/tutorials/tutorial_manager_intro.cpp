/*
 * Plays the intro as a chain of coroutines: a film, a glowing view of space that grows as the
 * player rolls, and a white fade back to the game. The first run and the run after a reset share
 * PlayIntro and differ in film, length and analytics. WaitForSwipes and OnFrame work together
 * through m_GlowState: OnFrame raises it for each roll that counts, and the coroutine waits for it
 * to pass the limit. Random events use DisplaySpace and HideSpace without the film.
 */
#include "tutorials/tutorial_manager.h"

#include "core/lifecycle/loading_manager.h"
#include "core/state/game_data.h"
#include "economy/roll/input_manager.h"
#include "engine/engine.h"
#include "services/analytics/analytics_service.h"
#include "tutorials/intro/intro_anim_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr float FirstFilmSeconds = 14.4f;
constexpr float ResetFilmSeconds = 3.4f;
constexpr float ExtraWaitAfterHint = 6;

} // namespace

void TutorialManager::StartIntroSequence()
{
    if (BeginIntro())
        Start(IntroSequence());
}

void TutorialManager::StartIntroSequenceAfterReset()
{
    if (BeginIntro())
        Start(IntroSequenceAfterReset());
}

bool TutorialManager::BeginIntro()
{
    // The exchange raises the flag and returns its old value, so a second request during the intro
    // is refused. The same holds once ResetApplied has raised it.
    if (std::exchange(m_OnIntroSequence, true))
        return false;
    GameData::Instance->LockInput(true);
    DisplaySpace(false);
    return true;
}

void TutorialManager::DisplaySpace(bool displayTaco)
{
    UIDisplayController::Instance->DisplayTaco(true);
    m_MenuButtons->Dismiss(); // out of sight, it would still keep touches off the lower half of the tortilla
    SetGameCamerasEnabled(false);
    if (displayTaco)
        ShowGlow();
}

void TutorialManager::HideSpace()
{
    SetGameCamerasEnabled(true);
    m_GlowIntro->SetActive(false);
}

void TutorialManager::HideTopSpace()
{
    m_TacoAnim->Play("TacoIntro");
}

void TutorialManager::SetGameCamerasEnabled(bool enabled)
{
    for (Camera* camera : {m_CameraHud, m_CameraSlider, m_CameraTacoUI, m_3DTacoCamera})
        camera->SetEnabled(enabled);
    // The intro camera is always the opposite of the game cameras set here, which lets
    // DressTheTable take it as the sign of night.
    m_IntroCamera->SetEnabled(!enabled);
}

void TutorialManager::ShowGlow()
{
    m_IntroCamera->mask = m_TortillaLayers;
    m_GlowIntro->SetActive(true);
    m_GlowGrowAnim->Play("GlowScale1");
}

// The obstruction and the input lock stay on at its end: the guide's greeting lifts them.
Routine TutorialManager::IntroSequence()
{
    co_await PlayIntro(true);
    // Sent while m_OnIntroSequence is still true. The analytics step 3 below continues the marks 0
    // to 2 of PlayIntro.
    m_TUTOMainMecs->IncidentCheck(Incident::SpaceDone, -1);
    IntroAnimManager::Instance->StopScene04();
    m_OnIntroSequence = false;
    AnalyticsService::Instance()->LogFTUEEvent(3);
}

Routine TutorialManager::IntroSequenceAfterReset()
{
    co_await PlayIntro(false);
    m_TUTOMainMecs->IncidentCheck(Incident::SpaceDone, -1);
    GameData::Instance->LockInput(false);
    UIOverlayManager::Instance->SetUIObstruction(false);
    m_OnIntroSequence = false;
    m_TUTOMainMecs->IncidentCheck(Incident::SpaceDone, -1); // the step has moved on and lets this one pass
    IntroAnimManager::Instance->StopScene04();
}

Routine TutorialManager::PlayIntro(bool firstRun)
{
    IntroAnimManager& film = *IntroAnimManager::Instance;
    LoadingManager& curtain = *LoadingManager::Instance;
    const auto mark = [firstRun](int number) {
        if (firstRun)
            AnalyticsService::Instance()->LogFTUEEvent(number);
    };

    UIOverlayManager::Instance->SetUIObstruction(true);
    curtain.ShowFadeToBlack();
    film.StopAll();
    co_await Seconds(1);

    m_StarParticles->Stop();
    curtain.ActivateFadeToBlack();
    if (firstRun)
        film.PlayScene01();
    else
        film.PlayScene03();
    mark(0);
    co_await Seconds(firstRun ? FirstFilmSeconds : ResetFilmSeconds);

    HideTopSpace();
    mark(1);
    co_await Seconds(3);
    // While this is above zero, OnFrame keeps moving its drag baseline up. With the default of 1
    // second, half is left when the glow appears, and rolls in that time do not count.
    m_RemainingGlowAnimTime = m_glowAnimTime;
    co_await Seconds(0.5f);

    ShowGlow();
    m_TacoAnim->GetNode().SetActive(false);
    co_await WaitForSwipes();

    curtain.ShowWhiteFade(true);
    mark(2);
    co_await Seconds(1);

    // The cameras change a second into the white fade, which covers the switch.
    HideSpace();
    UIDisplayController::Instance->DisplayTaco(true);
    curtain.HideWhiteFade(true);
    co_await Seconds(1);
}

Routine TutorialManager::WaitForSwipes()
{
    const auto playHint = [this](std::string_view clip) {
        m_Hand->Play(clip);
        m_DragText->Play(clip);
    };

    GameData::Instance->LockInput(false);
    m_InputAllowed = true;
    // With the default limit of 3 the state goes from 1 to 4, so three counted rolls end the wait.
    while (m_GlowState <= m_MoonIntroSwipes) {
        m_CurTimeForDumbs += Time::Delta();
        if (InputManager::Instance->OnInput()) {
            playHint("Empty");
            m_CurTimeForDumbs = 0;
        } else if (m_CurTimeForDumbs >= m_TimeForDumbs) {
            playHint("Appear");
            // The first hint comes after 5 seconds without input. Starting again from -6 puts the
            // next one 11 seconds later, while input sets the count back to 0.
            m_CurTimeForDumbs = -ExtraWaitAfterHint;
        }
        co_await NextFrame();
    }

    m_Hand->SetEnabled(false);
    m_DragText->SetEnabled(false);
    m_HandRenderer->SetEnabled(false);
    m_TextMeshRendere->SetEnabled(false);
    GameData::Instance->LockInput(true);
    m_InputAllowed = false;
}

// The glow grows a size with each roll, but not while it is still growing from the last.
// The moon of the night has no plate under it, and no filling until the player has made it a taco.
void TutorialManager::DressTheTable()
{
    const bool night = m_IntroCamera->IsEnabled();
    for (Node* piece : m_TableCrockery)
        piece->SetActive(!night);
    if (m_TableFilling)
        m_TableFilling->SetActive(!(night && m_OnIntroSequence));
}

void TutorialManager::OnFrame(float dt)
{
    // Comes before the early return because the table must also follow the camera outside the
    // intro.
    DressTheTable();
    if (!m_OnIntroSequence || !m_InputAllowed)
        return;
    const double drags = GameData::Instance->m_UserDrags;
    m_RemainingGlowAnimTime -= dt;
    if (m_RemainingGlowAnimTime > 0) {
        m_LastAmountOfDrags = drags;
    } else if (drags > m_LastAmountOfDrags && m_GlowState <= m_MoonIntroSwipes) {
        // Raised before the name is built, so the first counted roll plays GlowScale2; ShowGlow
        // has already played GlowScale1.
        m_GlowGrowAnim->Play(fmt::format("GlowScale{}", ++m_GlowState));
        m_RemainingGlowAnimTime = m_glowAnimTime;
    }
}

} // namespace zanto
