// PopUpManager's operations for each of the game's pop-ups: which layer, which size, and what a refusal means.
#include "core/audio/audio_manager.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "services/adverts/video_ad_tuto_popup.h"
#include "services/cloud/cloud_save_confirmation_popup.h"
#include "services/cloud/cloud_save_error_popup.h"
#include "services/cloud/cloud_save_popup.h"
#include "services/notifications/notifications_popup.h"
#include "services/social/external_links_popup.h"
#include "services/social/reddit_advice_popup.h"
#include "services/store/more_coins_popup.h"
#include "services/store/zanto_shop_popup_success.h"
#include "tutorials/gift/city_gift_popup.h"
#include "tutorials/tutorials.h"
#include "ui/popups/dual_option_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/popups/language_change_popup.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/new_relic_popup.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/popups/success_popup.h"
#include "ui/popups/welcome_popup.h"

namespace zanto {

using enum PopUpLayer;
using enum PopUpSize;

namespace {

// A forced open never answers Refused, so those callers start their content without a test. The
// wait is 0.25 seconds on a free layer and 0.5 when an old frame has to leave first.
constexpr bool Forced = true;
constexpr bool IfFree = false;

} // namespace

bool PopUpManager::TryDisplayWelcomeScreen()
{
    const GameData& game = *GameData::Instance;
    // These tests come before Open, so a welcome that isn't due neither takes the layer nor locks
    // the input.
    if (EventManager::Instance->m_ProcessingEvent || game.m_MenuDisplayed || game.GetSleepingRestaurants() <= 0)
        return false;
    const float wait = Open(px480, Bot, IfFree);
    if (wait == Refused)
        return false;
    // Played only once the layer is granted, so a refused welcome makes no sound.
    AudioManager::Instance->PlaySFXSpecific(SFXID::Earnings0);
    m_WelcomePopup->SetTexts(CityBuilder::Instance->m_OfflineCityProfits);
    Start(m_WelcomePopup->SetCanvasVisibleIn(wait, true));
    return true;
}

void PopUpManager::DisplayVideoAdTuto(bool cameFromPinata)
{
    // The argument is evaluated first: the layer is already opening when the content starts its
    // wait.
    Start(m_VideoAdTutoPP->SetCanvasVisibleIn(Open(px300, Mid, Forced), true, cameFromPinata));
}

void PopUpManager::DisplayMoreCoinsPopup(PopUpLayer layer, CoinType type)
{
    // During tutorial part 0, and for the Top layer at any time, the request is dropped before a
    // layer or the rank is touched.
    const bool storeLocked = TutorialManager::Instance->m_TUTOBlocks->GetCurTutoPart() == 0;
    if (storeLocked || layer == Top)
        return;
    if (layer == Mid) {
        // On Mid an open pop-up is not pushed out; the content joins the frame that is there.
        OpenAnyway(px300, Mid);
    } else {
        // The rank is set for the Bot layer only. It lets SolvePopupConflict close this pop-up
        // through its own cancel button when an event takes the screen.
        m_CurPopupRankType = PopupRankType::MoreCoins;
        Open(px300, Bot, Forced);
    }
    Start(m_MoreCoinsPP->SetCanvasVisibleIn(m_Delay, true, layer, type));
}

bool PopUpManager::DisplayNotificationsPopup()
{
    const float wait = Open(px540, Bot, IfFree);
    if (wait != Refused)
        Start(m_NotifsPP->SetCanvasVisibleIn(wait, true));
    // False tells the caller that the layer was busy and nothing will show; the request is not
    // kept for later.
    return wait != Refused;
}

bool PopUpManager::DisplayZantoShopPopupSuccess(PremiumItemType type, float value, bool forced)
{
    const float wait = Open(px540, Mid, forced);
    if (wait != Refused)
        Start(m_ZantoShopSuccessPP->SetCanvasVisibleIn(wait, true, Bot, type, value));
    return wait != Refused;
}

void PopUpManager::DisplayErrorPopup(ErrorType errorType)
{
    // An error shows even on a busy Top layer, so the wait is the fixed m_Delay and not the answer
    // of Open, which may be Refused.
    OpenAnyway(px300, Top);
    Start(m_ErrorPP->SetCanvasVisibleIn(m_Delay, true, errorType));
}

void PopUpManager::DisplaySuccessPopup(ErrorType notActuallyAnError)
{
    OpenAnyway(px300, Top);
    Start(m_SucccessPP->SetCanvasVisibleIn(m_Delay, true, notActuallyAnError));
}

void PopUpManager::DisplayChangeLanguagePopup(int changeTo)
{
    // The Korean button comes before the Japanese one, although the languages are stored the other way round.
    using enum GameLanguages;
    static constexpr std::array ByButton{EN, ES, FR, PT, PTBR, DE, IT, KO, JA, ZH_CN, ZH_TW};
    // The eleven buttons are 0 to 10, so 11 or a negative index opens nothing. Button 7 gives KO
    // and 8 gives JA.
    if (changeTo < 0 || changeTo >= std::ssize(ByButton))
        return;
    OpenAnyway(px300, Bot);
    Start(m_LangChangePP->SetCanvasVisibleIn(m_Delay, ByButton[changeTo]));
}

void PopUpManager::DisplayMessagePopup(int idx)
{
    // With the Bot layer busy the message is dropped, and the restaurant and countdown of one
    // already showing stay untouched.
    if (const float wait = Open(px480, Bot, IfFree); wait != Refused)
        Start(m_MessagePP->SetCanvasVisibleIn(wait, idx));
}

void PopUpManager::DisplayRedditAdvice()
{
    Start(m_RedditAdvicePP->SetCanvasVisibleIn(Open(px480, Bot, Forced)));
}

void PopUpManager::DisplayExternalLinkPopup()
{
    if (const float wait = Open(px762, Bot, IfFree); wait != Refused)
        Start(m_ExternalLinkPP->SetCanvasVisibleIn(wait));
}

void PopUpManager::DisplayCloudSavePopup()
{
    if (const float wait = Open(px480, Bot, IfFree); wait != Refused)
        Start(m_CloudSavePP->SetCanvasVisibleIn(wait));
}

void PopUpManager::DisplayCityGiftPopup(GiftType type)
{
    // Whatever holds the Bot layer is sent away first, and the gift receives the longer wait in
    // that case.
    m_CityGiftPP->SetCanvasVisibleIn(Open(px540, Bot, Forced), type);
}

void PopUpManager::DisplaySyncConfirmationPopup(const std::string& date, bool saveMode)
{
    if (const float wait = Open(px370, Mid, IfFree); wait != Refused) {
        // Filled in only after the layer is granted, so a refused request can't overwrite the date
        // and mode of a confirmation still on screen.
        m_CloudSaveConfirmPP->SetupPopup(date, saveMode);
        Start(m_CloudSaveConfirmPP->SetCanvasVisibleIn(wait));
    }
}

void PopUpManager::DisplayCloudSaveErrorPopup(ErrorType error)
{
    // Unlike DisplayErrorPopup, this gives way to whatever is on the Top layer, even a pop-up that
    // is only playing its outro.
    if (const float wait = Open(px370, Top, IfFree); wait != Refused) {
        m_CloudSaveErrorPP->SetupGameSaveError(error);
        Start(m_CloudSaveErrorPP->SetCanvasVisibleIn(wait));
    }
}

void PopUpManager::DisplayNewRelicPopup()
{
    // No stage is passed along: the pop-up reads it when its content shows and picks its texts
    // then.
    Start(m_NewRelicPP->SetCanvasVisibleIn(Open(px480, Bot, Forced)));
}

void PopUpManager::DisplayDualOptionPopup(const DualPopupParams& params, DualPopupLayer layer)
{
    const float wait = Open(px480, Bot, Forced);
    // The frame always opens on Bot, while the given layer picks the camera that draws the
    // question. A question still open is replaced together with its callbacks, and neither of them
    // runs.
    m_DualOptPP->SetupPopup(params, layer);
    Start(m_DualOptPP->SetCanvasVisibleIn(wait));
}

} // namespace zanto
