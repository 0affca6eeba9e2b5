/*
 * Greets the player with a header, a greeting and the offline earnings, then decides on OK what
 * comes next. While the pop-up is on its way, a web request may move the relic stage in the game
 * data from Unknown to Offered. The OK handler reads that stage, so the answer matters only if it
 * arrives before the press.
 */
#include "ui/popups/welcome_popup.h"

#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "engine/engine.h"
#include "platform/http.h"
#include "progression/inventory/inventory.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/new_relic_popup.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

void WelcomePopup::SetTexts(double offlineProd)
{
    // One index picks both the header sprite and the greeting, so the two lists must keep the same
    // order.
    const int timeOfDay = TimeManager::Instance->GetDaytimeRange();
    m_WelcomeHeader->sprite = SpriteResources::Instance->m_WelcomeLabels[timeOfDay];
    m_WelcomeHeader->SetNaturalSize();
    m_Greeting->SetText(LanguageData::GetLanguage("Greetings", timeOfDay));
    m_OfflineProduction->SetText(GetInlineStr(InlineGraphID::TACO) + To4DFormat(offlineProd));
}

Routine WelcomePopup::SetCanvasVisibleIn(float secs, bool visible)
{
    // The request goes out before the wait, which gives the answer those seconds to arrive. Once
    // the stage has left Unknown, no more requests are sent from here.
    if (TutorialManager::Instance->RelicsDiscovered()
        && GameData::Instance->GreenLightToDisplayLastRelic() == NewRelicPopup::Unknown)
        CheckForNewRelic();
    co_await Seconds(secs);
    SetCanvasVisible(visible);
}

void WelcomePopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_WelcomeCanvas, m_GraphRay, show);
}

void WelcomePopup::CheckForNewRelic()
{
    const auto onAnswer = [](const platform::HttpResponse& response) {
        GameData& game = *GameData::Instance;
        // Only a body of exactly "S" makes the offer; other answers and failures are just logged.
        if (response.body != "S")
            Log::Info("{}", response.error.empty() ? response.body : response.error);
        else if (game.GreenLightToDisplayLastRelic() == NewRelicPopup::Unknown) // a slow answer undoes no acceptance
            game.SetGreenLightToDisplayLastRelic(NewRelicPopup::Offered);
    };
    platform::Http().Get(m_RelicURL, Guard(onAnswer));
}

void WelcomePopup::OkButtonClick()
{
    SetCanvasVisible(false);
    const int stage = GameData::Instance->GreenLightToDisplayLastRelic();
    const bool promoting = stage == NewRelicPopup::Offered || stage == NewRelicPopup::Accepted;
    if (promoting && !Inventory::Instance->IsRelicAcquired(Index(RelicType::VHRelic)))
        PopUpManager::Instance->DisplayNewRelicPopup();
    else
        PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
