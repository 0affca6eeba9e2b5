/*
 * Moves one of two figures through the phases Empty, Rising, Up and Sinking, and shows its words
 * in the globe on the same side. A request sets who speaks and for how long, and SetupGoUp picks
 * the side; the frame update does the rest, fetching the text only when the figure has risen. A
 * tutorial line that finds the place taken goes into a single slot, which OnFrame replays once the
 * place is free. The eclipse and permanent flags suspend the timer that would send the figure
 * down.
 */
#include "economy/visitors/taco_people_manager.h"

#include "core/state/game_data.h"
#include "core/text/count_forms.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/counters/globe_text_taco.h"
#include "economy/restaurants/restaurant.h"
#include "economy/visitors/taco_people.h"
#include "economy/visitors/taco_phrases.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int Sides = 2;
constexpr float RiseTime = 1;
// The tutorial line that is followed by today's count of chili coins.
constexpr int ChiliCountLine = 0;

} // namespace

void TacoPeopleManager::OnFirstFrame()
{
    // Fixes the sinking speed per frame once, from the length of this frame: at 1/60 s, an
    // m_MaxSpeed of 300 becomes 5.
    m_trueMaxSpeed = m_MaxSpeed * Time::Delta();
    Initialize();
}

void TacoPeopleManager::Initialize()
{
    for (int side = 0; side < Sides; ++side) {
        m_Persons[side]->SetY(m_HeightZero);
        m_Globes[side]->KillMessage();
        m_TacoPeople[side]->Stop();
    }
}

void TacoPeopleManager::MakePersonAppear()
{
    // A customer who cannot come now is dropped, not stashed, so the caller has to ask again.
    if (CityBuilder::Instance->At(0).m_ForSale || m_TutorialPhase || personOnDisplay())
        return;
    m_IsGuide = false;
    m_IsTutorial = false;
    m_Duration = m_DurationNormal;
    SetupGoUp();
    m_TacoPeople[m_leftOrRight]->Play(false, false, false, IS_FORCED);
}

void TacoPeopleManager::MakeGuideTip(bool all)
{
    // A tip does not look whether the place is free: it replaces whoever is up at once, and
    // SetupGoUp clears that figure and its globe.
    m_IsGuide = true;
    m_IsTutorial = false;
    m_AllTips = all;
    m_Duration = m_DurationGuideTuto;
    SetupGoUp();
    m_TacoPeople[m_leftOrRight]->Play(true, false, false, false);
}

void TacoPeopleManager::MakeTutorial(int line, bool stayUp)
{
    if (personOnDisplay())
        return StashTutorial(line, "", stayUp);
    BringUpGuide(line, true);
    guideUpForever = stayUp;
}

void TacoPeopleManager::MakeGuideFiesta(const std::string& profits, double tacos)
{
    m_FiestaCount = tacos;
    if (personOnDisplay())
        return StashTutorial(TacoPhrases::FIESTA_LINE, profits, false);
    m_FiestaProfits = profits;
    BringUpGuide(TacoPhrases::FIESTA_LINE, false);
}

void TacoPeopleManager::MakeGuideEclipse()
{
    // An eclipse guide already up is started afresh instead of waiting behind itself, since no
    // timer would ever free the place.
    if (personOnDisplay() && !eclipse)
        return StashTutorial(TacoPhrases::ECLIPSE_LINE, "", false);
    BringUpGuide(TacoPhrases::ECLIPSE_LINE, false);
}

void TacoPeopleManager::BringUpGuide(int line, bool pointing)
{
    m_IsGuide = true;
    m_IsTutorial = true;
    m_TutIndex = line;
    m_Duration = m_DurationGuideTuto;
    // Empties the slot, whether this line came from it or overtakes it; otherwise OnFrame would
    // bring the stashed line up again after this one.
    shouldMakeTutorial = false;
    SetupGoUp();
    eclipse = line == TacoPhrases::ECLIPSE_LINE;
    m_TacoPeople[m_leftOrRight]->Play(true, pointing, eclipse, false);
}

void TacoPeopleManager::SetupGoUp()
{
    // Clears both sides, because the new figure may rise on the other side from the one it
    // replaces.
    Initialize();
    m_leftOrRight = Random::Int(0, Sides);
    m_Phase = Phase::Rising;
    m_ETACurve = 0;
    // Every new figure starts without these flags, so they must be set after this call, as
    // BringUpGuide does with eclipse and MakeTutorial with guideUpForever.
    eclipse = false;
    guideUpForever = false;
    if (UIDisplayController::Instance->IsTacoDisplayed())
        m_Particles[m_leftOrRight]->Play();
}

void TacoPeopleManager::StashTutorial(int line, const std::string& fiestaTacos, bool permanent)
{
    shouldMakeTutorial = true;
    m_StashedIndex = line;
    m_FiestaTacos = fiestaTacos;
    m_ShouldBePermanent = permanent;
}

void TacoPeopleManager::ReplayStash()
{
    if (m_StashedIndex == TacoPhrases::FIESTA_LINE)
        MakeGuideFiesta(m_FiestaTacos, m_FiestaCount);
    else if (m_StashedIndex == TacoPhrases::ECLIPSE_LINE)
        MakeGuideEclipse();
    else
        MakeTutorial(m_StashedIndex, m_ShouldBePermanent);
}

void TacoPeopleManager::UpdateGuideEclipse()
{
    // Before Up there is no message to update: Rise makes it at the end, with the time remaining
    // then.
    if (eclipse && m_Phase == Phase::Up)
        m_Globes[m_leftOrRight]->UpdateEclipse(EventManager::Instance->GetEclipseRemainingTime());
}

// A request that is still waiting goes too: nothing would ever send that guide down.
void TacoPeopleManager::HoldGuideForEvent()
{
    const bool lineOfTheGuide = m_IsGuide && m_IsTutorial && !eclipse && m_TutIndex != TacoPhrases::ECLIPSE_LINE;
    if (!lineOfTheGuide || (m_Phase != Phase::Rising && m_Phase != Phase::Up))
        return;
    // The stash takes guideUpForever before it is cleared below, so a permanent line comes back as
    // a permanent one.
    StashTutorial(m_TutIndex, m_FiestaProfits, guideUpForever);
    m_HeldForEvent = true;
    guideUpForever = false;
    m_Phase = Phase::Empty;
    Initialize();
}

// Until the event has been shown and the taco screen is back, where the line was being said.
bool TacoPeopleManager::HeldByEvent() const
{
    const EventManager& events = *EventManager::Instance;
    const bool shown = !events.m_ProcessingEvent || events.GetCurState() == EventManager::EventManagerState::ONEVENT;
    return m_HeldForEvent && (!shown || !UIDisplayController::Instance->IsTacoDisplayed());
}

void TacoPeopleManager::KillGuideEclipse()
{
    if (m_StashedIndex == TacoPhrases::ECLIPSE_LINE)
        shouldMakeTutorial = false;
    // Only a guide showing the eclipse is sent down. With the flag cleared, an eclipse request
    // made while it sinks waits for the place instead of restarting it.
    if (std::exchange(eclipse, false))
        Dismiss();
}

void TacoPeopleManager::KillPermanentTuto()
{
    if (m_ShouldBePermanent)
        shouldMakeTutorial = false;
    if (std::exchange(guideUpForever, false))
        Dismiss();
}

void TacoPeopleManager::KillParticles()
{
    for (ParticleSystem* particles : m_Particles)
        particles->StopAndClear();
}

void TacoPeopleManager::OnFrame(float dt)
{
    // Runs ahead of the switch, so a replayed guide starts to rise in this same frame. As the
    // place is free, the replay cannot stash itself again.
    if (shouldMakeTutorial && !personOnDisplay() && !HeldByEvent()) {
        m_HeldForEvent = false;
        ReplayStash();
    }

    switch (m_Phase) {
    case Phase::Empty: return;
    case Phase::Rising: return Rise(dt);
    case Phase::Up: return Stay(dt);
    case Phase::Sinking: return Sink(dt);
    }
}

void TacoPeopleManager::Rise(float dt)
{
    // The curve starts at -90, peaks near 50.6 after 0.625 s and reaches 0 at 1 s, then falls
    // again. Without the limit a long frame would leave the figure too low: 1.25 s gives -90.
    m_ETACurve = std::min(m_ETACurve + dt, RiseTime);
    m_Persons[m_leftOrRight]->SetY(GetHeightCurve(m_ETACurve));
    if (m_ETACurve < RiseTime)
        return;
    m_Globes[m_leftOrRight]->MakeMessage(eclipse ? EclipseInfo() : SearchMessage(), m_IsGuide);
    m_Phase = Phase::Up;
    m_ETA = 0;
}

void TacoPeopleManager::Stay(float dt)
{
    if (eclipse || guideUpForever)
        return;
    m_ETA += dt;
    if (m_ETA >= m_Duration)
        Dismiss();
}

void TacoPeopleManager::Dismiss()
{
    m_Phase = Phase::Sinking;
    m_curSpeed = 0;
    m_Globes[m_leftOrRight]->DisappearMessage();
}

void TacoPeopleManager::Sink(float dt)
{
    Node& person = *m_Persons[m_leftOrRight];
    // The speed is negative and grows to its full size in half a second. With m_trueMaxSpeed at 5,
    // it is -2.5 after a quarter of a second and stays at -5 from half a second on.
    m_curSpeed = std::max(m_curSpeed - dt * m_trueMaxSpeed * 2, -m_trueMaxSpeed);
    person.SetY(person.Position().y + m_curSpeed);
    if (person.Position().y > m_HeightZero)
        return;
    // This also removes a globe that was still typing when it was asked to go.
    Initialize();
    m_Phase = Phase::Empty;
}

std::string TacoPeopleManager::EclipseInfo()
{
    // The words are fetched once and kept; the remaining time is asked for on each call.
    if (eclipseText.empty())
        eclipseText = GetGuideTutorial(TacoPhrases::ECLIPSE_LINE);
    return eclipseText + WordGap(LanguageData::Instance()->GetImplemetedLanguage())
        + EventManager::Instance->GetEclipseRemainingTime();
}

std::string TacoPeopleManager::SearchMessage() const
{
    if (!m_IsGuide)
        return GetMessage();
    return m_IsTutorial ? GetGuideTutorial(m_TutIndex) : GetGuideMessage();
}

std::string TacoPeopleManager::GetMessage() const
{
    return IS_FORCED ? "Viva Tacos!" : TacoPhrases::Instance->GetFromRestState(RestaurantStates::Tortilla, 0, 0, false);
}

std::string TacoPeopleManager::GetGuideMessage() const
{
    return TacoPhrases::Instance->GetFromRestState(RestaurantStates::Tortilla, TacoPeople::GUIDE_ID, 0, m_AllTips);
}

std::string TacoPeopleManager::GetGuideTutorial(int line) const
{
    std::string text = TacoPhrases::Instance->GetFromTutorial(line, 0);
    const eImplementedLanguages language = LanguageData::Instance()->GetImplemetedLanguage();
    if (line == TacoPhrases::FIESTA_LINE)
        return m_FiestaProfits + WordGap(language) + std::string(ForCount(text, language, m_FiestaCount));
    if (line != ChiliCountLine)
        return text;
    const int limit = GameData::Instance->MaxChilicoinPerDay();
    // The count shown stops at the limit: 7 coins with a limit of 5 read as "5/5".
    return fmt::format("{}{}{}/{}", text, WordGap(language), std::min(GameData::Instance->m_PremiumCoinThisDay, limit),
                       limit);
}

} // namespace zanto
