/*
 * Takes the free tapper through AVAILABLE, ACTIVE and COOLDOWN with two counters, m_CurBonusValue
 * for the spell and m_RemainingCountTime for the cooldown. A click leads, as a gift or by way of
 * the pop-up, to StartFreeTacoTapper; FreeTacoTapperTick then counts both down and changes state
 * through TransitionTo. State and counters are saved as they change, and Initialize restores them
 * through FakeStart. CountTimeAway charges an absence to that save, so it belongs before the
 * restore.
 */
#include "economy/tappers/free_taco_tapper.h"

#include "core/audio/audio_manager.h"
#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/counters/screen_counter.h"
#include "economy/sky/manager_fx.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper_popup.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/store/premium_store_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/steps/tuto_free_taco_tapper.h"
#include "tutorials/tutorial_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

using State = FreeTacoTapperState;
using LessonStage = TUTOFreeTacoTapper::LocalStage;

// The guide's line that says to tap instead of rolling.
constexpr int TapHint = 5;

int Level()
{
    // The result serves as an index into the tables by level, so a negative level counts as 0 and
    // one above the top as the top.
    return std::clamp(GameData::Instance->m_TacoTapLevel, 0, TopTacoTapLevel);
}

TUTOFreeTacoTapper& Lesson()
{
    return *TutorialManager::Instance->m_TUTO_FreeTacoTapper;
}

} // namespace

void FreeTacoTapper::Initialize(bool cameFromPause)
{
    if (!Lesson().FreeTacoTapperEnabled())
        return;
    Log::Info("initializing free taco tapper, come from pause? {}", cameFromPause);

    // The tapper event asks with `cameFromPause` as it ends, to give the counter back.
    const bool eventRuns = !cameFromPause && EventManager::Instance->IsOnTacoTapper();
    // Set before FakeStart, because TransitionTo and ToCooldown read it to decide whether the
    // button or the countdown may be shown.
    m_CounterHidden = GameData::Instance->m_AutoTapActivated || eventRuns;
    FakeStart();
    if (!cameFromPause && m_FreeTacoTapperCurState == State::AVAILABLE) {
        m_RemainingCountTime = GetBaseCooldown();
        if (!m_CounterHidden)
            m_FreeTacoTapperScreenCounter->ShowButton(InlineGraphID::TAPPER_1);
    }
    if (!cameFromPause || IsActive())
        m_Initialized = true;
    // FakeStart brings back the state and numbers of a running spell; the input and the running
    // counter are taken over here.
    if (IsActive()) {
        Log::Info("saved bonus value: {}", m_CurBonusValue);
        TakeOverInput();
        ShowActiveTime();
    }
}

void FreeTacoTapper::FakeStart()
{
    const auto saved = static_cast<State>(SaveDataManager::Instance->GetFreeTacoTapperState());
    Log::Info("Fake starting, ReadState: {}", EnumName(saved));
    if (saved == State::ACTIVE)
        VerifyActiveState();
    else if (saved == State::COOLDOWN)
        CooldownStateRoutine();
    else
        TransitionTo(State::AVAILABLE);
}

// Charged to the saved counters, from which the tapper is restored later and perhaps more than once.
void FreeTacoTapper::CountTimeAway()
{
    // Call this once for each absence. The counters are read from the save and written back
    // reduced, so a second call would take the same ticks off again.
    SaveDataManager& save = *SaveDataManager::Instance;
    const auto saved = static_cast<State>(save.GetFreeTacoTapperState());
    if (saved != State::ACTIVE && saved != State::COOLDOWN)
        return;

    const int away = TimeManager::Instance->m_OfflineTicks;
    GetRemainingCooldownTime();
    m_RemainingCountTime = std::max(m_RemainingCountTime - away, 0);
    save.SaveFreeTacoTapperCounterTime(m_RemainingCountTime);
    if (saved != State::ACTIVE)
        return;

    GetRemainingBonusTime();
    // With 600 ticks of cooldown and 60 of bonus saved, 100 ticks away leave 500 and 0, and the
    // saved state turns from ACTIVE to COOLDOWN.
    if (m_CurBonusValue < static_cast<float>(away)) {
        Log::Info("now its on cooldown");
        save.SaveFreeTacoTapperState(Index(State::COOLDOWN));
    }
    m_CurBonusValue = std::max(m_CurBonusValue - static_cast<float>(away), 0.0f);
    save.SaveFreeTacoTapperCalculatedBonus(m_CurBonusValue);
}

void FreeTacoTapper::VerifyActiveState()
{
    Log::Info("its still in active state");
    // Set directly, since TransitionTo(ACTIVE) would begin a new spell with full counters.
    m_FreeTacoTapperCurState = State::ACTIVE;
    EventManager::Instance->m_AvoidTacoTapperEvent = true;
    GetRemainingCooldownTime();
    GetRemainingBonusTime();
    ResumeCooldown();
}

void FreeTacoTapper::CooldownStateRoutine()
{
    // Read before the transition, which writes m_RemainingCountTime back to the save and would
    // otherwise store an old value there.
    GetRemainingCooldownTime();
    TransitionTo(State::COOLDOWN);
    ResumeCooldown();
}

void FreeTacoTapper::ResumeCooldown()
{
    // Serves a running spell too, as its cooldown is already counting. ToCooldown touches the
    // display and not the state, so the spell goes on; an empty counter makes the tapper AVAILABLE
    // and ends it.
    if (m_RemainingCountTime > 0)
        ToCooldown();
    else
        TransitionTo(State::AVAILABLE);
}

void FreeTacoTapper::GetRemainingCooldownTime()
{
    // The bound is the longest cooldown of all levels, so a value saved at another level passes
    // unchanged. If the longest is 900, a saved 2000 becomes 900 and -5 becomes 0.
    m_RemainingCountTime =
        std::clamp(SaveDataManager::Instance->GetFreeTacoTapperCounterTime(), 0, std::ranges::max(m_CooldownFree));
}

void FreeTacoTapper::GetRemainingBonusTime()
{
    m_CurBonusValue =
        std::clamp(SaveDataManager::Instance->GetFreeTacoTapperBonus(), 0.0f, std::ranges::max(m_FreeTacoTapperTime));
}

void FreeTacoTapper::OnClick()
{
    if (EventManager::Instance->ItsNearActivation())
        return;

    // Before the Deactivate stage the spell is the gift and starts without a video; the lesson is
    // moved on first.
    if (Lesson().GetCurStageTutoPart() < LessonStage::Deactivate) {
        Lesson().MoveToStagePart(LessonStage::Deactivate);
        StartFreeTacoTapper();
    } else {
        AdManager::Instance->m_FreeTacoTapperVideoAd = true;
        Start(DisplayResults());
    }
    // Last, because the offer frees every pop-up layer and would strand a suggestion that was already opening.
    SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TacoTap, 0, false);
}

Routine FreeTacoTapper::DisplayResults()
{
    // The panel is filled before the window opens, and its contents appear after the opening time
    // that DisplayPopupOfSize returns. The looped sound started here runs until ClosePopup stops
    // it.
    PopUpManager::Instance->SolvePopupConflict();
    m_Popup->UpdatePanelInfo();
    AudioManager::Instance->LoopSFXSpecific(SFXID::ItemPrize0);
    co_await Seconds(
        PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px630, PopUpColor::Color0, PopUpLayer::Bot, false));
    m_Popup->DisplayPopup(true);
    UIOverlayManager::Instance->SetUIObstruction(false);
}

void FreeTacoTapper::ApplyTacoTapperByVideoAdd()
{
    AnalyticsService::Instance()->LogEvent("FREE_TACO_TAPPER_ACTIVATED",
                                           {{AnalyticParam::REWARD_TYPE, "FreeTacoTapper"}});
    // Closing comes first, so the pop-up's loop and guide are gone before the spell brings its own
    // jingle and hint.
    m_Popup->ClosePopup();
    StartFreeTacoTapper();
}

void FreeTacoTapper::StartFreeTacoTapper()
{
    Log::Info("starting free Taco Tapper");
    ManagerFX::Instance->Celebrate(SpecialFX::TACO_TAPPER);
    // Must precede ToCooldown, which displays the m_RemainingCountTime that activation sets.
    ApplyFreeTacoTapper();
    ToCooldown();
}

void FreeTacoTapper::ApplyFreeTacoTapper()
{
    TakeOverInput();
    if (Level() == 0)
        TacoPeopleManager::Instance->MakeTutorial(TapHint, false);
    TransitionTo(State::ACTIVE);
    ShowActiveTime();
}

void FreeTacoTapper::TakeOverInput()
{
    GameData::Instance->AlteredInput = true;
    // The icons must follow one another in InlineGraphID by level: level 2 shows the member two
    // places after TAPPER_1.
    m_TacoTapperScreenCounter->Show(true, static_cast<InlineGraphID>(Index(InlineGraphID::TAPPER_1) + Level()));
}

void FreeTacoTapper::ActivateFreeTacoTapper()
{
    // Both counters start together, so the cooldown includes the spell: with 600 and 60, the
    // player waits 540 more ticks once the spell is over.
    m_CurBonusValue = GetBaseBonusValue();
    m_RemainingCountTime = GetBaseCooldown();
    m_FreeTacoTapperCurState = State::ACTIVE;

    SaveDataManager& save = *SaveDataManager::Instance;
    save.SaveFreeTacoTapperState(Index(State::ACTIVE));
    save.SaveFreeTacoTapperCounterTime(m_RemainingCountTime);
    save.SaveFreeTacoTapperCalculatedBonus(m_CurBonusValue);

    m_FreeTacoTapperScreenCounter->EnableButton(false);
    EventManager::Instance->m_AvoidTacoTapperEvent = true;
}

void FreeTacoTapper::TransitionTo(State to)
{
    Log::Info("Transitioning to: {}", EnumName(to));
    if (to == State::ACTIVE)
        return ActivateFreeTacoTapper();

    // At any other time the input and the running counter may belong to the tapper event.
    if (IsActive()) {
        GameData::Instance->AlteredInput = false;
        m_TacoTapperScreenCounter->Show(false, InlineGraphID::TAPPER_1);
    }
    EventManager::Instance->m_AvoidTacoTapperEvent = false;
    // Changed only after the IsActive test above, which has to see the state being left.
    m_FreeTacoTapperCurState = to;

    const bool available = to == State::AVAILABLE;
    if (available && !m_CounterHidden)
        m_FreeTacoTapperScreenCounter->ShowButton(InlineGraphID::TAPPER_1);
    SaveDataManager::Instance->SaveFreeTacoTapperState(Index(to));
    SaveDataManager::Instance->SaveFreeTacoTapperCounterTime(available ? 0 : m_RemainingCountTime);
}

void FreeTacoTapper::ToCooldown()
{
    Log::Info("To Cooldown Time");
    // The button is locked even when the counter is hidden; only the countdown display is skipped
    // then. The state is left to TransitionTo.
    m_FreeTacoTapperScreenCounter->EnableButton(false);
    if (m_CounterHidden)
        return;
    m_FreeTacoTapperScreenCounter->OnStartCooldown(InlineGraphID::COUNTDOWN);
    m_FreeTacoTapperScreenCounter->UpdateValue(m_RemainingCountTime, UnitType::SECONDS);
}

void FreeTacoTapper::FreeTacoTapperTick()
{
    if (m_FreeTacoTapperCurState == State::AVAILABLE)
        return;
    const bool active = IsActive();
    // The cooldown counts down in ACTIVE and COOLDOWN alike, the bonus below in ACTIVE alone.
    UIOnTick();
    if (!active)
        return;

    SaveDataManager::Instance->SaveFreeTacoTapperCalculatedBonus(--m_CurBonusValue);
    if (m_CurBonusValue <= 0) {
        Log::Info("clearing TacoTapper timer");
        return TransitionTo(State::COOLDOWN);
    }
    // At the top level the spell also earns by itself, at the auto tapper's rate. The tick that
    // ends the spell has returned by now and pays nothing.
    if (Level() == TopTacoTapLevel)
        AutoTapper::Instance->GiveTacos();
    ShowActiveTime();
}

void FreeTacoTapper::UIOnTick()
{
    // From 1 this saves 0 and makes the tapper AVAILABLE again.
    SaveDataManager::Instance->SaveFreeTacoTapperCounterTime(--m_RemainingCountTime);
    if (m_RemainingCountTime > 0)
        return m_FreeTacoTapperScreenCounter->UpdateValue(m_RemainingCountTime, UnitType::SECONDS);
    Log::Info("Count Time is over");
    TransitionTo(State::AVAILABLE);
}

void FreeTacoTapper::ShowActiveTime()
{
    m_TacoTapperScreenCounter->UpdateValue(SaturateToInt(m_CurBonusValue), UnitType::SECONDS);
}

int FreeTacoTapper::GetBaseCooldown() const
{
    return m_CooldownFree[Level()];
}

float FreeTacoTapper::GetBaseBonusValue() const
{
    return m_FreeTacoTapperTime[Level()];
}

void FreeTacoTapper::UpdateIcon()
{
    m_FreeTacoTapperIcon->sprite = SpriteResources::Instance->m_TacoTapperSprites[Level()];
    // The size is set after the sprite, so the icon measures the same at every level.
    m_FreeTacoTapperIcon->GetNode().SetSize(m_IconSize);
}

void FreeTacoTapper::EnableFreeTacoTapper(bool enable)
{
    // Remembered so that TransitionTo and ToCooldown leave a hidden counter alone until this or
    // Initialize sets the flag again.
    m_CounterHidden = !enable;
    m_FreeTacoTapperScreenCounter->Show(enable, InlineGraphID::CHILICOIN);
}

void FreeTacoTapper::DisplayGuide(bool positive)
{
    const BAnimID first = positive ? BAnimID::EventGood1 : BAnimID::EventBad1;
    // Adds a random offset to the first animation, so the good ones and the bad ones must each
    // stay consecutive in BAnimID.
    TutorialManager::Instance->m_GuideController->DisplayGuide(static_cast<BAnimID>(Index(first) + Random::Int(0, 3)));
}

void FreeTacoTapper::SkipTUTO()
{
    // Writes the save only; the lesson now running is not moved.
    SaveDataManager::Instance->SaveFreeTacoTapperTUTOEnd(Index(LessonStage::ActivateReady));
}

} // namespace zanto
