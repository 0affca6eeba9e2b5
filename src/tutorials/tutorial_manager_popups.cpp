/*
 * Shows the guide's pop-ups for tutorial steps as coroutines that poll flags every frame. A
 * request waits until nothing else holds the screen, opens the frame on the bottom layer, turns
 * the pages one button press at a time, then closes and reports to the step that asked.
 * m_OnTutorial admits one pop-up at a time and stays set until the report.
 */
#include "tutorials/tutorial_manager.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/planets/space_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/guide/tutorial_popup.h"
#include "tutorials/tuto_base.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int GreetingID = 1;

// Whether something other than a lesson has the player's attention and the pop-up layers.
bool IsAnotherShowOn()
{
    const EventManager& events = *EventManager::Instance;
    const bool eventIsBeingDrawn =
        events.m_ProcessingEvent && events.GetCurState() != EventManager::EventManagerState::ONEVENT;
    return eventIsBeingDrawn || PopUpManager::Instance->IsPopupActive() || SpaceManager::Instance()->IsVisible()
        || ResetAnimManager::Instance->m_OnResetZone;
}

} // namespace

// A request made while another pop-up is running is dropped, and its caller is not told. popupID
// counts from 1 and the data from 0, so ID 3 reads entry 2. For a legacy player the greeting
// becomes the loyalty message, and the gift type is then ignored.
void TutorialManager::DisplayGuidePopup(int popupID, TUTOBase* caller, GiftType type, bool forced, bool initialDelay)
{
    if (m_OnTutorial)
        return;
    m_Caller = caller;
    m_OnTutorial = true;
    if (popupID == GreetingID && GameData::Instance->m_IsLegacy) {
        Log::Info("Displaying Loyalty message");
        Start(DisplayLoyaltyPopup(forced, initialDelay));
    } else {
        Start(DisplayPopup(popupID - 1, type, forced, initialDelay));
    }
}

void TutorialManager::OkButtonPressed()
{
    m_OkPressed = true;
}

void TutorialManager::ClosePopupProtocol()
{
    m_Popup->ForceQuit();
}

Routine TutorialManager::DisplayPopup(int index, GiftType gift, bool forced, bool initialDelay)
{
    PopUpManager& popups = *PopUpManager::Instance;
    co_await WaitForTheFloor(initialDelay);
    if (gift == GiftType::none) {
        popups.DisplayPopupOfSize(PopUpSize::px370, PopUpColor::Color0, PopUpLayer::Bot, forced);
    } else {
        // Cleared before the gift opens, so that the end of an earlier one cannot cut this wait
        // short.
        m_GiftFinished = false;
        popups.DisplayCityGiftPopup(gift);
        while (!m_GiftFinished)
            co_await NextFrame();
        popups.AdjustPopupSize(PopUpLayer::Bot, PopUpSize::px540, PopUpSize::px370);
    }
    co_await TurnPages(index, false);
    FinishPopup(index);
}

Routine TutorialManager::DisplayLoyaltyPopup(bool forced, bool initialDelay)
{
    co_await WaitForTheFloor(initialDelay);
    PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px540, PopUpColor::Color0, PopUpLayer::Bot, forced);
    co_await TurnPages(m_LoyaltyID, true);
    FinishPopup(0, [] {
        const SaveDataManager& save = *SaveDataManager::Instance;
        // The leading 1.0 makes the whole sum a double, so three large counts cannot overflow int
        // before they are clamped.
        const int coins =
            SaturateToInt(1.0 * save.GetLoyaltyCoins() + save.GetLoyaltySlotsCoins() + save.GetLoyaltyTacosCoins());
        GameData::Instance->AddPremiumCoins(coins, false, {});
    });
}

// The guide shares the bottom layer with prizes and events. Talking over one would close its frame and strand it.
Routine TutorialManager::WaitForTheFloor(bool initialDelay)
{
    const auto isTaken = [this] { return IsScreenHeld() || IsAnotherShowOn(); };
    // The 1.5 seconds pass only once, but something may take the screen meanwhile, so it is
    // checked again afterwards. Any further round runs without the delay, since exchange has
    // cleared the flag.
    do {
        while (isTaken())
            co_await NextFrame();
        if (std::exchange(initialDelay, false)) {
            UIOverlayManager::Instance->SetUIObstruction(true);
            co_await Seconds(1.5f);
            UIOverlayManager::Instance->SetUIObstruction(false);
        }
    } while (isTaken());
}

Routine TutorialManager::TurnPages(int index, bool loyalty)
{
    const GuidePopup& popup = m_PopupsData[index];
    m_GuideController->DisplayGuide(popup.m_AnimIntro);
    co_await Seconds(1);

    const int pages = static_cast<int>(popup.m_AnimsPerWindow.size());
    for (int page = 0; page < pages; ++page) {
        m_GuideController->DisplayGuide(popup.m_AnimsPerWindow[page]);
        const std::string button = LanguageData::GetLanguage("Button", page == pages - 1 ? "ok" : "next");
        // Loyalty texts count from 0 and the others from 1, so the first page asks for text 0 or
        // text 1.
        if (loyalty)
            m_Popup->SetLoyaltyTexts(LanguageData::GetLanguage(popup.name, page), button, page);
        else
            m_Popup->SetTexts(LanguageData::GetLanguage(popup.name, page + 1), button);
        m_Popup->SetCanvasVisible(true);
        // Cleared for each page, or the press that turned the previous page would turn this one
        // too.
        m_OkPressed = false;
        while (!m_OkPressed)
            co_await NextFrame();
    }

    // Stays on when this routine ends; FinishPopup lifts it, and only if the step permits.
    UIOverlayManager::Instance->SetUIObstruction(true);
    m_Popup->SetCanvasVisible(false);
    PopUpManager::Instance->HidePopup(PopUpLayer::Bot, !UIDisplayController::Instance->IsCityDisplayed());
    m_GuideController->HideGuide();
    co_await Seconds(1);
}

// afterTelling runs once the step has heard, so the loyalty coins are added after its reaction.
void TutorialManager::FinishPopup(int aux, const std::function<void()>& afterTelling)
{
    // Cleared first, so that the step can ask for its next pop-up as it hears of this one.
    m_OnTutorial = false;
    m_Caller->IncidentCheck(Incident::PopupFinished, aux);
    if (afterTelling)
        afterTelling();
    if (m_Caller->GetDeactivateObstructionPermission())
        UIOverlayManager::Instance->SetUIObstruction(false);
}

} // namespace zanto
