/*
 * Runs the opening lesson as a chain of stages: greeting, first carne, first restaurant, gift,
 * second restaurant. LoadTutoPart sets up the screen for the current stage, and IncidentCheck
 * turns game events into moves, forward when something is done and back when the player can no
 * longer pay or leaves the needed screen. Each load applies the general locks and currencies first
 * and the stage's own hands, mask and phrase after them. Halfway through, OpenOtherLessons wakes
 * nine further lessons, and the tapper's lesson then shares the screen with this one.
 */
#include "tutorials/steps/tuto_main_mecs.h"

#include "core/audio/audio_manager.h"
#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/counters/ui_purple_manager.h"
#include "economy/tappers/free_taco_tapper.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "tutorials/guide/mano_swipe.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/steps/tuto_free_taco_tapper.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/screens/ui_options_manager.h"
#include "ui/widgets/dimmer_ctrl.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

using enum TUTOMainMecs::LocalStage;

constexpr int GreetingPopup = 1;
constexpr int FirstGiftPopup = 2;

// What the guide says from beside the tortilla.
constexpr int KeepRollingPhrase = 1;
constexpr int GoToCityPhrase = 2;
constexpr int SecondRestaurantPhrase = 4;

bool CanAffordRestaurant(int index)
{
    return GameData::Instance->CanAfford(CityBuilder::Instance->GetRestaurantCost(index));
}

// Both ends are included. It takes a plain part number, as the callers hold one.
bool IsBoundToTortilla(int part)
{
    return part >= Index(Intro) && part <= Index(WaitRestCost0);
}

// The tapper's lesson and then its run fill the taco screen with taps; the way to the city comes after them.
bool TapperHoldsTheScreen()
{
    const TUTOFreeTacoTapper& lesson = *TutorialManager::Instance->m_TUTO_FreeTacoTapper;
    return lesson.GetCurStageTutoPart() == TUTOFreeTacoTapper::LocalStage::ActivateReady
        || FreeTacoTapper::Instance->IsActive();
}

// A phrase made with true stays until it is killed, so the last one is removed before the next is
// said.
void SayUntilDone(int phrase)
{
    TacoPeopleManager::Instance->KillPermanentTuto();
    TacoPeopleManager::Instance->MakeTutorial(phrase, true);
}

} // namespace

TUTOMainMecs::TUTOMainMecs() : TUTOBase({&SaveDataManager::SaveTutoMainMecs, &SaveDataManager::GetTutoMainMecs}) { }

void TUTOMainMecs::LoadTutoPart(bool cameFromOffline)
{
    // The locks must come before the switch, because some stages loosen them: WaitForFirstPrice
    // shows the top buttons again, and LeadToFirstRestaurant widens the navigation.
    ApplyLocks(GetCurTutoPart());
    ShowCurrencies(GetCurTutoPart());

    // A cold start opens on the tortilla with no overlay, so the parts that need another screen fall back.
    switch (GetCurStageTutoPart()) {
    case Intro: return Director().StartIntroSequence();
    case DisplayPopup: return Greet();
    case WaitOverlayOpen: return PointAtCarneButton();
    case WaitCarneBuy: return cameFromOffline ? MoveToStagePart(WaitOverlayOpen) : PointAtFirstCarne();
    case WaitOverlayClose: return cameFromOffline ? MoveToStagePart(WaitRestCost0) : PointAtCloseButton();
    case WaitRestCost0: return WaitForFirstPrice();
    case WaitCityClick0: return LeadToFirstRestaurant(false);
    case WaitRestBuy0: return cameFromOffline ? MoveToStagePart(WaitCityClick0) : LeadToFirstRestaurant(true);
    case GiftPopup: return OfferFirstGift();
    case MoveTutos: return OpenOtherLessons();
    case WaitRestCost1:
        // Takes the hands and the phrase away first, as this stage is also reached by falling back
        // from WaitRestBuy1 when tacos were spent on something else.
        PointAtSecondRestaurant(false);
        if (CanAffordRestaurant(1))
            MoveToStagePart(WaitRestBuy1);
        return;
    case WaitRestBuy1: return PointAtSecondRestaurant(true);
    case Transition1:
        PointAtSecondRestaurant(false);
        Director().m_TUTOPinata->MoveToPart(1);
        return MoveToStagePart(FinishPreReset);
    case FinishPreReset: return;
    case ResetSeq: return Director().StartIntroSequenceAfterReset();
    }
}

// The free taco tapper's lesson gives these buttons back.
void TUTOMainMecs::ApplyLocks(int part)
{
    if (IsBoundToTortilla(part)) {
        AvisosController::Instance->m_AvisosLocked = true;
        UIOverlayManager::Instance->ShowTopButtons(false);
        // With an overlay open the navigation is left as it is; OnOverlay sets the lock again when
        // the overlay closes.
        if (!m_OverlayOpened)
            UIDisplayController::Instance->UpdateLockState(LockNavBtns::TortillaOnly);
    }
    if (part <= Index(MoveTutos))
        Director().m_ButtonOptions->interactable = false;
    if (part == Index(WaitCityClick0) || part == Index(WaitRestCost0) || part == Index(WaitRestBuy0)) {
        Director().m_CarneBtn->interactable = false;
        Director().m_CarneBtn_Icon->sprite = SpriteResources::Instance->m_CarneIcons[1];
    }
    UIOptionsManager::Instance->EnableCactus(ItsCactusUnlocked());
}

// The first match wins. After a reset all currencies show, even during the intro. Without one, the
// stages up to WaitOverlayClose show none, and medals join the coins once the quests are explained
// or the relics lesson has begun. A new player at WaitRestBuy0 thus sees chili coins alone.
void TUTOMainMecs::ShowCurrencies(int part)
{
    EcoDisplayState state = EcoDisplayState::ChiliCoins;
    if (GameData::Instance->m_GameResets > 0)
        state = EcoDisplayState::All;
    else if (part >= Index(Intro) && part <= Index(WaitOverlayClose))
        state = EcoDisplayState::None;
    else if (Director().m_TUTOChoza->HasExplainedQuests() || Director().m_TUTORelics->HasBegun())
        state = EcoDisplayState::Chili_Stars;
    UIPurpleManager::Instance->SetPurpleState(state);
}

void TUTOMainMecs::Greet()
{
    Director().DisplayGuidePopup(GreetingPopup, this, GiftType::none, false, false);
    AudioManager::Instance->PlayMusic(MusicID::IntroMainThemeFlutes);
    AudioManager::Instance->m_InTutorial = false;
}

void TUTOMainMecs::PointAtCarneButton()
{
    DelayedMaskChange(DimmerStage::WaitOpenOverlay, UIContextualBeltsManager::Instance->m_ShowAnimationDuration);
    Director().m_Carne_ManoTap->Display(true);
    // The list may still be held from WaitCarneBuy if the player left the overlay without buying.
    UICarneManager::Instance->EnableScroll(true);
}

// The mask and the scroll lock both wait until the overlay has slid in.
void TUTOMainMecs::PointAtFirstCarne()
{
    const float slide = UIOverlayManager::Instance->m_overlayDelay * m_overlayDelayMult;
    Start(HoldCarneList(slide));
    DelayedMaskChange(DimmerStage::CarneBuy, slide);
    Director().m_BuyCarne_ManoTap->Display(true);
}

Routine TUTOMainMecs::HoldCarneList(float delay)
{
    co_await Seconds(delay);
    // The player may have bought or left during the wait. Without this check the list would be
    // locked after PointAtCloseButton had already freed it, and would stay so.
    if (GetCurStageTutoPart() == WaitCarneBuy)
        UICarneManager::Instance->EnableScroll(false);
}

void TUTOMainMecs::PointAtCloseButton()
{
    UICarneManager::Instance->EnableScroll(true);
    ShowMask(DimmerStage::CloseOverlay);
    Director().m_Carne_ManoTap->Display(false);
    Director().m_BuyCarne_ManoTap->Display(false);
    Director().m_CloseBtn_ManoTap->Display(true);
}

// Reached from the closed overlay, but also from WaitRestBuy0 when the tacos went elsewhere, so it
// clears the hands of both paths.
void TUTOMainMecs::WaitForFirstPrice()
{
    TutorialManager& director = Director();
    director.m_CloseBtn_ManoTap->Display(false);
    director.m_CityBtn_ManoTap->Display(false);
    director.m_BuyRest0_ManoTap->Display(false);
    director.m_DimmerCtrl->ShowDimmer(false);
    SayUntilDone(KeepRollingPhrase);
    UIOverlayManager::Instance->ShowTopButtons(true);
    // A player who can already pay skips WaitCityClick0. The next stage still shows the city hand
    // if the tortilla is on display.
    if (CanAffordRestaurant(0))
        MoveToStagePart(WaitRestBuy0);
}

// Points at the city button from the tortilla and, once the player can buy there, at the restaurant.
void TUTOMainMecs::LeadToFirstRestaurant(bool toBuy)
{
    UIDisplayController& display = *UIDisplayController::Instance;
    ShowMask(toBuy ? DimmerStage::BuyRestButton : DimmerStage::CityButton);
    // The city button needs pointing at only from the tortilla; in the city this hides the hand.
    Director().m_CityBtn_ManoTap->Display(display.IsTacoDisplayed());
    if (toBuy)
        Director().m_BuyRest0_ManoTap->Display(true);
    AvisosController::Instance->m_AvisosLocked = false;
    display.UpdateLockState(LockNavBtns::NoChoza);
    // Held still so that the restaurant stays under the hand. OfferFirstGift lets the city scroll
    // again.
    display.EnableCityScroll(false);
    SayUntilDone(GoToCityPhrase);
}

// Undoes what LeadToFirstRestaurant set up, namely mask, hands, lasting phrase and held scroll,
// before the popup comes.
void TUTOMainMecs::OfferFirstGift()
{
    TutorialManager& director = Director();
    director.m_DimmerCtrl->ShowDimmer(false);
    director.m_CityBtn_ManoTap->Display(false);
    director.m_BuyRest0_ManoTap->Display(false);
    UIOverlayManager::Instance->ShowTopButtons(false);
    TacoPeopleManager::Instance->KillPermanentTuto();
    UIDisplayController::Instance->EnableCityScroll(true);
    director.DisplayGuidePopup(FirstGiftPopup, this, GiftType::freetacotapper, false, true);
}

void TUTOMainMecs::OpenOtherLessons()
{
    TutorialManager& director = Director();
    UIDisplayController::Instance->DisplayTaco(false);
    director.m_FreeTacoTapper_ManoTap->Display(true);
    const std::initializer_list<TUTOBase*> lessons{director.m_TUTO_FreeTacoTapper,
                                                   director.m_TUTOEdit,
                                                   director.m_TUTOZantaSuerte,
                                                   director.m_TUTOBlocks,
                                                   director.m_TUTOExtraCarne,
                                                   director.m_TUTOPopupCityInfoBtn,
                                                   director.m_TUTOMenu,
                                                   director.m_TUTOAchievements,
                                                   director.m_TUTOStats};
    // Part 1 has to be the first active part in each of these lessons: ActivateReady for the
    // tapper, WaitOpen for the kitchen, Unlock for the blocks, Begin for the extra carne.
    // Inserting a part before it would wake a lesson in the wrong place.
    for (TUTOBase* lesson : lessons)
        lesson->MoveToPart(1);
    LogGiftEvent("GIFT_RESTAURANTES");
    AudioManager::Instance->m_InMainAudioLoop = true;
    // Comes after the loop, because the tapper's lesson takes Intro together with this stage for
    // an older save and skips itself.
    MoveToStagePart(WaitRestCost1);
}

// All three hands at once: each shows only where its gesture can be made.
void TUTOMainMecs::PointAtSecondRestaurant(bool show)
{
    if (show && TapperHoldsTheScreen()) {
        // The exchange returns the old value, so the first call starts the waiting routine and
        // repeated calls do not start a second one. Hiding is never put off.
        if (!std::exchange(m_SecondRestaurantWaits, true))
            Start(PointAtSecondRestaurantOnceTapped());
        return;
    }
    Director().m_CityBtn_ManoTap->Display(show);
    Director().m_Rest0_ManoSwipe->Display(show);
    Director().m_BuyRest1_ManoTap->Display(show);
    if (show)
        TacoPeopleManager::Instance->MakeTutorial(SecondRestaurantPhrase, false);
    else
        TacoPeopleManager::Instance->KillPermanentTuto();
}

Routine TUTOMainMecs::PointAtSecondRestaurantOnceTapped()
{
    while (TapperHoldsTheScreen())
        co_await NextFrame();
    // Cleared before pointing, so that a later request can wait again. The stage is checked
    // because the restaurant may have been bought, or the tacos spent, during the wait.
    m_SecondRestaurantWaits = false;
    if (GetCurStageTutoPart() == WaitRestBuy1)
        PointAtSecondRestaurant(true);
}

// Stages that only wait for the price do not count.
bool TUTOMainMecs::LeadsToARestaurant() const
{
    const LocalStage stage = GetCurStageTutoPart();
    return stage == WaitCityClick0 || stage == WaitRestBuy0 || stage == WaitRestBuy1;
}

void TUTOMainMecs::IncidentCheck(Incident incident, int aux)
{
    switch (incident) {
    case Incident::SpaceDone:
        // The second move is tried only if the first did not apply, so one incident makes one
        // move. The intro after a reset ends in FinishPreReset and skips the lessons already
        // learnt.
        if (!AdvanceStage(Intro, DisplayPopup))
            AdvanceStage(m_ResetTutoPart, FinishPreReset);
        break;
    case Incident::PopupFinished:
        // Popups are numbered from 1 but reported from 0: the greeting, popup 1, arrives as 0 and
        // the first gift, popup 2, as 1.
        if (aux == GreetingPopup - 1)
            MoveToStagePart(WaitOverlayOpen);
        else if (aux == FirstGiftPopup - 1)
            MoveToStagePart(MoveTutos);
        break;
    case Incident::BuyCarne: AdvanceStage(WaitCarneBuy, WaitOverlayClose); break;
    case Incident::OverlayOpened:
    case Incident::OverlayClosed: OnOverlay(incident == Incident::OverlayOpened, aux); break;
    case Incident::TacoAmount: OnTacosEarned(); break;
    case Incident::SpendTacos:
        // Paying for the restaurant can itself bring the tacos below its price. Counting that
        // would send the lesson back to waiting for the price, and the purchase would then not
        // move it on.
        if (aux != Index(SpendType::BuyRestaurant))
            OnTacosSpent();
        break;
    case Incident::BuyRestaurant:
        if (!AdvanceStage(WaitRestBuy1, Transition1))
            AdvanceStage(WaitRestBuy0, GiftPopup);
        break;
    case Incident::SceneChange: OnWorldShown(aux == 0); break;
    default: break;
    }
}

void TUTOMainMecs::OnOverlay(bool opened, int overlay)
{
    if (IsBoundToTortilla(GetCurTutoPart()))
        UIDisplayController::Instance->UpdateLockState(LockNavBtns::TortillaOnly);
    const bool carnes = overlay == Index(OverlayID::Carne);
    if (opened && carnes)
        AdvanceStage(WaitOverlayOpen, WaitCarneBuy);
    else if (!opened && (carnes || overlay == Index(OverlayID::Options)))
        AdvanceStage(WaitOverlayClose, WaitRestCost0);
    // Written last, so a load set off by the moves above still sees the state from before this
    // event.
    m_OverlayOpened = opened;
}

// At most one move for each incident, and the stage decides which restaurant's price is compared.
void TUTOMainMecs::OnTacosEarned()
{
    const LocalStage stage = GetCurStageTutoPart();
    if (stage == WaitRestCost1 && CanAffordRestaurant(1))
        MoveToStagePart(WaitRestBuy1);
    else if (stage == WaitRestCost0 && CanAffordRestaurant(0))
        MoveToStagePart(WaitCityClick0);
}

// The mirror of OnTacosEarned: the hands must not point at a restaurant the player can no longer
// pay for.
void TUTOMainMecs::OnTacosSpent()
{
    const LocalStage stage = GetCurStageTutoPart();
    if (stage == WaitRestBuy1 && !CanAffordRestaurant(1))
        MoveToStagePart(WaitRestCost1);
    else if (stage == WaitRestBuy0 && !CanAffordRestaurant(0))
        MoveToStagePart(WaitRestCost0);
}

void TUTOMainMecs::OnWorldShown(bool city)
{
    const LocalStage stage = GetCurStageTutoPart();
    // A world button pressed while the carnes slide in does not close them.
    const bool carnesClosed = UIOverlayManager::Instance->M_isNoneState();
    // In WaitRestBuy0 both worlds matter: the city keeps the stage, the tortilla leads back to
    // WaitCityClick0. In WaitCityClick0 only the city does anything.
    if (stage == WaitRestBuy0 || (stage == WaitCityClick0 && city))
        MoveToStagePart(city ? WaitRestBuy0 : WaitCityClick0);
    else if (stage == WaitCarneBuy && carnesClosed)
        MoveToStagePart(WaitOverlayOpen);
    else if (stage == WaitOverlayClose && carnesClosed)
        MoveToStagePart(WaitRestCost0); // they were left by way of another screen, which reports nothing
}

void TUTOMainMecs::MoveToStagePart(LocalStage stage)
{
    Log::Info("moved to stage: {}", EnumName(stage));
    MoveToPart(Index(stage));
}

// Tells the caller whether the move applied, which lets IncidentCheck try a second starting stage.
bool TUTOMainMecs::AdvanceStage(LocalStage from, LocalStage to)
{
    if (GetCurStageTutoPart() != from)
        return false;
    MoveToStagePart(to);
    return true;
}

TUTOMainMecs::LocalStage TUTOMainMecs::GetCurStageTutoPart() const
{
    return static_cast<LocalStage>(GetCurTutoPart());
}

void TUTOMainMecs::ApplyResetTuto()
{
    MoveToStagePart(m_ResetTutoPart);
}

bool TUTOMainMecs::ItsAPopupPart() const
{
    return GetCurStageTutoPart() == DisplayPopup || GetCurStageTutoPart() == GiftPopup;
}

// The purchase itself comes a part later, and is free because the first carne always is.
bool TUTOMainMecs::IsPurchasingFirstCarne() const
{
    return GetCurStageTutoPart() < WaitCarneBuy;
}

// True from GiftPopup on, that is, once the first restaurant is bought. ApplyLocks reads it on
// each load.
bool TUTOMainMecs::ItsCactusUnlocked() const
{
    return GetCurStageTutoPart() > WaitRestBuy0;
}

bool TUTOMainMecs::CanDisplayCarneAviso() const
{
    return GetCurStageTutoPart() > GiftPopup;
}

// Takes a part number from the caller and does not look at the current stage.
bool TUTOMainMecs::ItsAResetIntroPart(int value) const
{
    return value == Index(m_ResetTutoPart);
}

void TUTOMainMecs::ShowMask(DimmerStage stage)
{
    TUTOBase::ShowMask(Index(stage));
}

void TUTOMainMecs::DelayedMaskChange(DimmerStage stage, float delay)
{
    Start(TUTOBase::DelayedMaskChange(Index(stage), delay));
}

} // namespace zanto
