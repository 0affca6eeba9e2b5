/*
 * Runs a short dialogue as a state machine. A Page holds a step number, a text line and up to two
 * answers; Show puts it on the widgets and keeps its step in m_State. YesClicked and NoClicked
 * pick the next page from m_State alone, so what a button does depends on the page shown last.
 * DisplayRatePopup starts it unless the save says the player has rated, and the dialogue's exits
 * go through Close, which hides the canvas and gives the popup layer back.
 */
#include "services/social/rate_popup.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/tweens/image_anim.h"
#include "engine/engine.h"
#include "platform/links.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

// A step of the dialogue with the cactus's line and the two answers. An answer without a key is not offered.
struct RatePopup::Page {
    struct Answer {
        const char* group = nullptr;
        const char* key = nullptr;
    };

    int step;
    int line;
    Answer yes;
    Answer no;
};

namespace {

using Page = RatePopup::Page;

constexpr Page Greeting{0, 0, {"Label", "of_course"}, {"Label", "no_idea"}};
constexpr Page Hint{1, 1, {"Label", "want_coins"}, {"Label", "good_luck"}};
constexpr Page Doubt{2, 2, {"Label", "for_real"}, {"Label", "got_me"}};
constexpr Page Offer{3, 3, {"Button", "ok"}, {}};
// Shares step 3 with Offer but looks like Hint: a yes here pays the bribe and moves on to Request,
// while a no closes the popup.
constexpr Page SecondHint{3, 1, Hint.yes, Hint.no};
constexpr Page Request{4, 4, {"Label", "ill_do_it"}, {"Label", "later"}};
constexpr Page Farewell{5, 5, {}, {"Button", "close"}};

void EnableButton(Button* button, Graphic* content, bool enable)
{
    button->SetEnabled(enable);
    button->GetImage()->SetEnabled(enable);
    content->SetEnabled(enable);
}

} // namespace

void RatePopup::DisplayRatePopup(bool forced)
{
    m_HasRated = SaveDataManager::Instance->GetHasRated() == 1;
    if (m_HasRated)
        return;
    const float delay =
        PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px540, PopUpColor::Color0, PopUpLayer::Bot, forced);
    // A refused popup has no slot on the layer, so the routine that would show the canvas isn't
    // started.
    if (delay != PopUpManager::Refused)
        Start(ShowRateDelay(delay));
}

Routine RatePopup::ShowRateDelay(float delay)
{
    co_await Seconds(delay);
    SetCanvasVisible(true);
}

void RatePopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_RateCanvas, m_Raycaster, visible);
    // Each showing starts again at Greeting, whatever step m_State was left at.
    if (visible)
        SetupRatePopup();
}

void RatePopup::SetupRatePopup()
{
    Show(Greeting);
}

void RatePopup::YesClicked()
{
    switch (m_State) {
    case Greeting.step:
    case Hint.step: Show(Doubt); break;
    case Doubt.step: Show(Offer); break;
    case Offer.step:
        PayBribe();
        Show(Request);
        break;
    case Request.step: OpenAndClose(m_Addresses.appStore); break;
    default: break;
    }
}

void RatePopup::NoClicked()
{
    switch (m_State) {
    case Greeting.step: Show(Hint); break;
    case Doubt.step: Show(SecondHint); break;
    case Request.step: Show(Farewell); break;
    // Steps 1, 3 and 5 end here, so a no to either hint or to the farewell closes the popup.
    default: Close(); break;
    }
}

void RatePopup::FacebookClicked()
{
    OpenAndClose(m_Addresses.socialPage);
}

void RatePopup::TwitterClick()
{
    OpenAndClose(m_Addresses.chatInvitation);
}

void RatePopup::Show(const Page& page)
{
    m_State = page.step;
    m_RateText->SetText(LanguageData::GetLanguage("ReviewTutorial", page.line));
    m_CactusSpeak->Play(0);

    EnableYesButton(page.yes.key != nullptr);
    EnableNoButton(page.no.key != nullptr);
    // A missing answer has null pointers, which must not be turned into a string_view, so its
    // label is left alone.
    if (page.yes.key)
        YesLabel(page.yes.group, page.yes.key);
    if (page.no.key)
        NoLabel(page.no.group, page.no.key);
    EnableFacebookIcon(page.step == Farewell.step);
    EnableTwitterIcon(page.step == Farewell.step);

    // Only the yes at Request leads out to the app store; it can't be pressed without a web
    // address there, and the sprite shows that. On other pages the button stays usable.
    m_ButtonYes->interactable = page.step != Request.step || platform::IsWebAddress(m_Addresses.appStore);
    m_ButtonYes->GetImage()->sprite = m_ButtonYes->interactable ? m_UsableFace : m_UnusableFace;
}

void RatePopup::PayBribe()
{
    // The player counts as rated once the coins are paid, not when the store page opens, so
    // DisplayRatePopup won't offer the bribe again.
    SaveDataManager::Instance->SaveHasRated(1);
    GameData::Instance->AddPremiumCoins(m_CoinBribe, false, {});
}

void RatePopup::OpenAndClose(const std::string& address)
{
    platform::Links().Open(address);
    Close();
}

void RatePopup::Close()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

void RatePopup::EnableFacebookIcon(bool enable)
{
    EnableButton(m_ButtonFacebook, m_BtnFacebookIcon, enable);
}

void RatePopup::EnableTwitterIcon(bool enable)
{
    EnableButton(m_ButtonTwitter, m_BtnTwitterIcon, enable);
}

void RatePopup::EnableYesButton(bool enable)
{
    EnableButton(m_ButtonYes, m_TxtBtnYes, enable);
}

void RatePopup::EnableNoButton(bool enable)
{
    EnableButton(m_ButtonNo, m_TxtBtnNo, enable);
}

void RatePopup::YesLabel(std::string_view group, std::string_view key)
{
    m_TxtBtnYes->SetText(LanguageData::GetLanguage(group, key));
}

void RatePopup::NoLabel(std::string_view group, std::string_view key)
{
    m_TxtBtnNo->SetText(LanguageData::GetLanguage(group, key));
}

} // namespace zanto
