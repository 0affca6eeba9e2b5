/*
 * Runs the cycle of random events as a state machine, with TransitionTo saving each state it
 * enters. A count drawn from m_EventTimes runs down in WAITING; PRESELECTION draws the event and
 * its bonus and shows the jars once the screen is quiet; SELECTED shows the result; ONEVENT lasts
 * while an eclipse or tapper runs. LOADINGDATA passes straight on to the next WAITING. EventTick
 * drives the counting, the routines handle the timed display, and Initialize picks up a saved
 * cycle at the step it had reached.
 */
#include "progression/events/event_manager.h"

#include "core/audio/audio_manager.h"
#include "core/base/stored_text.h"
#include "core/lifecycle/loading_manager.h"
#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/events/jarron_manager.h"
#include "progression/events/zanta_suerte_popup.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/tutorial_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

using enum EventManager::EventManagerState;

// The event, counted over the whole game, that introduces the retry.
constexpr int FirstRetryOffer = 3;
// Added to EventGood1 or EventBad1, so three reactions of each kind must follow one another in
// BAnimID.
constexpr int GuideReactions = 3;

// A finger that is down has begun a tap on what the screen shows now: the jars wait for it to lift, so that the tap
// reaches what it was aimed at and the screen it opens keeps the jars away in turn.
bool FingerDown()
{
    const std::optional<Touch> touch = Input::FirstTouch();
    return touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Cancelled;
}

} // namespace

// After a pause the cycle in memory still stands, so only a running event is read again, which
// takes in the ticks CountTimeAway has charged to the save. A long absence, or a saved streak
// outside m_GoodLuckChances, restarts the good luck at the first chance.
void EventManager::Initialize(bool cameFromPause)
{
    if (cameFromPause && m_Initialized && m_EventManagerCurState != ONEVENT)
        return;
    m_Initialized = true;

    const SaveDataManager& save = *SaveDataManager::Instance;
    const bool longAway = TimeManager::Instance->m_OfflineTicks > m_MaxTicksToReset;
    const int streak = save.GetEventGoodChanceIDx();
    m_GoodLuckChanceIDx = longAway || !InRange(m_GoodLuckChances, streak) ? 0 : streak;

    const auto saved = static_cast<EventManagerState>(save.GetEventManagerState());
    if (saved == WAITING) {
        m_RemainingCountTime = std::clamp(save.GetEventCounterTime(), 0, std::ranges::max(m_EventTimes));
        TransitionTo(WAITING);
    } else if (!RestoreEvent(saved)) {
        TransitionTo(LOADINGDATA);
    }
}

// False when no event was under way, or what was saved of it makes no sense.
bool EventManager::RestoreEvent(EventManagerState saved)
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    m_CurEventType = static_cast<TacoEventType>(save.GetActiveEvent());
    m_CurBonusValue = save.GetEventBonus();
    if (!IsValidBonus())
        return false;

    switch (saved) {
    case PRESELECTION:
        // Set directly: TransitionTo(PRESELECTION) would draw a new event in place of the saved
        // one.
        m_EventManagerCurState = PRESELECTION;
        DisplayWhenQuiet(true);
        return true;
    case SELECTED:
        m_EventManagerCurState = SELECTED;
        m_ZantaSuertePlusAuthorized = !save.GetZantaSuertePlusAvailable();
        m_ProcessingEvent = true;
        UIOverlayManager::Instance->SetUIObstruction(true);
        Start(DisplayEventResults(true));
        return true;
    case ONEVENT: return ResumeRunningEvent();
    default: return false;
    }
}

// EventTick counts in memory only, so the time run down since the wait began reaches the save
// here.
void EventManager::ExitProtocol()
{
    SaveDataManager::Instance->SaveEventCounterTime(m_RemainingCountTime);
}

// The count is lowered only in WAITING, where 3 left means that the third tick draws the event.
// The two other tests need ONEVENT, so a tick never does more than one of the three.
void EventManager::EventTick()
{
    if (m_EventManagerCurState == WAITING && --m_RemainingCountTime <= 0)
        TransitionTo(PRESELECTION);
    else if (IsOnEclipse())
        EclipseTick();
    else if (IsOnTacoTapper())
        TacoTapperTick();
}

// Saves the state before acting on it. LOADINGDATA goes on through StartEventCount, so on return
// the state is already WAITING and the event type is NONE; callers that need the type must read it
// earlier.
void EventManager::TransitionTo(EventManagerState to)
{
    m_EventManagerCurState = to;
    SaveDataManager::Instance->SaveEventManagerState(Index(to));
    if (to == LOADINGDATA) {
        m_ProcessingEvent = false;
        m_CurEventType = TacoEventType::NONE;
        StartEventCount();
    } else if (to == WAITING) {
        SaveDataManager::Instance->SaveEventCounterTime(m_RemainingCountTime);
    } else if (to == PRESELECTION) {
        DrawEvent();
        DisplayWhenQuiet(false);
    }
}

void EventManager::StartEventCount()
{
    m_RemainingCountTime = m_EventTimes[Random::Int(0, static_cast<int>(m_EventTimes.size()))];
    TransitionTo(WAITING);
}

// The draw is saved before anything is shown, so a restart brings back the same event and bonus.
// The type comes first, since the bonus is drawn according to it.
void EventManager::DrawEvent()
{
    ChooseEvent();
    ChooseAndSaveBonus();
    SaveDataManager& save = *SaveDataManager::Instance;
    save.SaveEventCounterTime(0);
    save.SaveActiveEvent(Index(m_CurEventType));
    save.SaveEventGoodChanceIDx(m_GoodLuckChanceIDx);
    GameData::Instance->m_ZantaSuertesTriggered = SaturatingAdd(GameData::Instance->m_ZantaSuertesTriggered, 1);
}

void EventManager::ChooseEvent()
{
    if (m_FORCEEVENT) {
        m_CurEventType = m_FORCEDEVENT;
        return;
    }
    // weights is a copy, so setting a slot to 0 rules an event out for this draw and leaves
    // m_PositiveProbs and m_NegativeProbs intact. Each list of weights must match its list of
    // events slot by slot.
    const auto drawFrom = [this](std::span<const TacoEventType> events, std::vector<int> weights) {
        for (std::size_t slot = 0; slot < events.size(); ++slot) {
            if (!NotIgnored(events[slot]) || !CanHappen(events[slot]))
                weights[slot] = 0;
        }
        return events[Choose(weights)];
    };
    const bool good = Random::Int(0, 101) <= m_GoodLuckChances[m_GoodLuckChanceIDx];
    // A good event moves on to the next chance, wrapping round after the last, and a bad one
    // returns to the first. With four chances, index 1 goes to 2 or 0, and index 3 goes to 0
    // either way.
    m_GoodLuckChanceIDx = good ? (m_GoodLuckChanceIDx + 1) % static_cast<int>(m_GoodLuckChances.size()) : 0;
    m_CurEventType = good ? drawFrom(m_PositiveIdxs, m_PositiveProbs) : drawFrom(m_NegativeIdxs, m_NegativeProbs);
    // An ignored event is kept out of one draw only.
    m_IgnoredEventType = TacoEventType::NONE;
}

bool EventManager::CanHappen(TacoEventType type) const
{
    const GameData& game = *GameData::Instance;
    switch (type) {
    case TacoEventType::CHILI_COINS: return game.m_PremiumCoinThisDay < game.MaxChilicoinPerDay();
    case TacoEventType::GOURMET: return EnoughRestaurants(1) && TutorialManager::Instance->ChefsUnlocked();
    case TacoEventType::RAINING_TACOS:
    case TacoEventType::BANDIDO_2: return EnoughRestaurants(1);
    case TacoEventType::TACOTAPPER: return !game.m_AutoTapActivated && !m_AvoidTacoTapperEvent;
    case TacoEventType::MULTIPINATAS:
        return TutorialManager::Instance->CanGivePinatas() && !game.m_TalismanPinataActivated;
    case TacoEventType::BANDIDO_1: return Inventory::Instance->ThereAreIngredientsOnInventory();
    case TacoEventType::ACCIDENTE: return CityBuilder::Instance->CheckAccidentRequirements();
    default: return true;
    }
}

bool EventManager::EnoughRestaurants(int min)
{
    return CityBuilder::Instance->m_RestaurantCount >= min;
}

bool EventManager::GreenLightToDisplay()
{
    // The guide leaves the bottom layer empty for a moment before and after his pop-up, which the jars must not take.
    const TutorialManager& lessons = *TutorialManager::Instance;
    if (lessons.m_OnIntroSequence || lessons.m_OnTutorial || DEBUGIGNORE || FingerDown())
        return false;
    // The flag set by IgnoreEvent skips the safe zone test once and is used up by the first call
    // that gets this far; a refusal above keeps it for later.
    return std::exchange(m_IgnoreSafeZones, false) || GameData::Instance->IsZantaSuerteSafeZone();
}

void EventManager::DisplayWhenQuiet(bool cameFromOffline)
{
    Start(WaitForGreenLight(cameFromOffline));
}

// Asks again every m_Delay seconds, with the state left at PRESELECTION meanwhile.
Routine EventManager::WaitForGreenLight(bool cameFromOffline)
{
    while (!GreenLightToDisplay())
        co_await Seconds(m_Delay);
    DisplayEvent(cameFromOffline);
}

void EventManager::DisplayEvent(bool cameFromOffline)
{
    // An offer that was made is stored as no longer available, which is how a restart knows of it.
    SaveDataManager& save = *SaveDataManager::Instance;
    if (cameFromOffline) {
        m_ZantaSuertePlusAuthorized = !save.GetZantaSuertePlusAvailable();
    } else {
        // If the save says that an offer was already made, DecideRetryOffer is not called and its
        // count does not advance. The next line then stores the offer as available again.
        m_ZantaSuertePlusAuthorized = save.GetZantaSuertePlusAvailable() && DecideRetryOffer();
        save.SaveZantaSuertePlusAvailable(!m_ZantaSuertePlusAuthorized);
    }
    m_ProcessingEvent = true;
    GameData::Instance->m_InputLocked = true;
    UIOverlayManager::Instance->SetUIObstruction(true);
    Start(DisplayEventLoading());
}

// The saved count lets the first two calls pass without an offer and grants one on the third: 0
// and 1 become 1 and 2 and give false, 2 becomes 3 and gives true. Outside that range chance
// decides. The talisman grants the offer without touching the count.
bool EventManager::DecideRetryOffer() const
{
    if (GameData::Instance->m_TalismanZantaSuertePlusActivated)
        return true;
    const int shown = SaveDataManager::Instance->GetForceZantaSuerteCount();
    if (shown < 0 || shown >= FirstRetryOffer)
        return Random::Real() < m_ExtraZantaSuerteProb;
    SaveDataManager::Instance->SaveForceZantaSuerteCount(shown + 1);
    return shown + 1 == FirstRetryOffer;
}

Routine EventManager::DisplayEventLoading()
{
    const SpriteList& icons = SpriteResources::Instance->m_AlternativeEventIcons;
    // The icons start at the type with index 1, so type 4 uses icon 3. The other two are drawn
    // independently and may equal each other.
    const int prize = Index(m_CurEventType) - 1;
    const int other1 = GetRandomDifferentTo(prize, 0, static_cast<int>(icons.size()));
    const int other2 = GetRandomDifferentTo(prize, 0, static_cast<int>(icons.size()));
    JarronManager::Instance->AssignSprites(icons[prize], icons[other1], icons[other2]);
    AudioManager::Instance->PlayMusic(MusicID::ZantaSuerteIntro);
    LoadingManager::Instance->ShowPotsFade(true, 1, m_ZantaSuertePlusAuthorized);
    co_await Seconds(1);

    PopUpManager::Instance->ProcessIntruderPopups();
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Close);
    TacoPeopleManager::Instance->HoldGuideForEvent();
    TutorialManager::Instance->DisplaySpace(true);
    JarronManager::Instance->ResetValues();
    co_await Seconds(2);

    GameData::Instance->m_InputLocked = false;
}

// The number of draws is limited so that a range holding nothing but value still ends; after five
// equal draws the result is min.
int EventManager::GetRandomDifferentTo(int value, int min, int max)
{
    constexpr int Draws = 5;
    for (int draw = 0; draw < Draws; ++draw) {
        if (const int drawn = Random::Int(min, max); drawn != value)
            return drawn;
    }
    return min;
}

// SELECTED is saved before the results are shown, so a restart goes to the short version, and a
// further call returns at once.
void EventManager::TacoCompleted()
{
    if (m_EventManagerCurState != PRESELECTION || !JarronManager::Instance->CalculateRotations())
        return;
    AudioManager::Instance->PlaySFXSpecific(SFXID::JarronBreak0);
    TransitionTo(SELECTED);
    Start(DisplayEventResults(false));
}

Routine EventManager::DisplayEventResults(bool shortVersion)
{
    const bool positive = ItsAPositiveEvent(m_CurEventType);
    PopUpManager::Instance->SolvePopupConflict();
    m_Popup->UpdatePanelInfo(m_CurEventType, m_CurBonusValue, positive, m_ZantaSuertePlusAuthorized);

    if (!shortVersion) {
        co_await Seconds(3); // the jars slow down and burst
        AudioManager::Instance->PlayMusicWithFade(MusicID::MainThemeFlutes, false, true, true);
        LoadingManager::Instance->ShowPotsFade(false, 1, m_ZantaSuertePlusAuthorized);
        co_await Seconds(1);
        JarronManager::Instance->Clear();
        TutorialManager::Instance->HideSpace();
        co_await Seconds(1);
    }

    AudioManager::Instance->LoopSFXSpecific(positive ? SFXID::ItemPrize0 : SFXID::ItemPenalty0);
    DisplayGuide(positive);
    const float delay =
        PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px630, PopUpColor::Color0, PopUpLayer::Bot, false);
    // A refused request has no delay to wait for; the popup is displayed either way.
    if (delay != PopUpManager::Refused)
        co_await Seconds(delay);
    m_Popup->DisplayPopup(true, positive, m_CurEventType != TacoEventType::CHILI_COINS);
    UIOverlayManager::Instance->SetUIObstruction(false);
}

void EventManager::DisplayGuide(bool positive)
{
    const int first = Index(positive ? BAnimID::EventGood1 : BAnimID::EventBad1);
    TutorialManager::Instance->m_GuideController->DisplayGuide(
        static_cast<BAnimID>(first + Random::Int(0, GuideReactions)));
}

// The type is noted before TransitionTo clears it, and the count is set to 0 afterwards, because
// StartEventCount draws a fresh one. The next tick then draws another event, which may skip the
// safe zone test.
void EventManager::IgnoreEvent()
{
    m_IgnoredEventType = m_CurEventType;
    TransitionTo(LOADINGDATA);
    m_RemainingCountTime = 0;
    m_IgnoreSafeZones = true;
    UIOverlayManager::Instance->SetUIObstruction(true);
}

// A count that has run out stays at or below 0 during the event, so a running eclipse has to be
// excluded separately, and the tapper through the AlteredInput it sets.
bool EventManager::ItsNearActivation() const
{
    return m_Initialized && m_RemainingCountTime <= 1 && !FiestaManager::Instance->m_OnFiesta && !IsOnEclipse()
        && !GameData::Instance->AlteredInput;
}

bool EventManager::IsJarronesBeingDisplayed()
{
    return m_EventManagerCurState == PRESELECTION && GreenLightToDisplay();
}

bool EventManager::ItsAPositiveEvent(TacoEventType type)
{
    return std::ranges::count(m_PositiveIdxs, type) > 0;
}

} // namespace zanto
