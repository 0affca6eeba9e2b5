// The pop-ups that lead out of the game: the rating cactus, the list of links and the word before the forum.
#include "core/tweens/image_anim.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/popup_parts.h"
#include "scene/shell/shell.h"
#include "scene/store/store.h"
#include "services/social/external_links_popup.h"
#include "services/social/rate_popup.h"
#include "services/social/reddit_advice_popup.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

// A button with nowhere to go is grey, and takes no taps.
KitButton LeadsTo(const KitButton& link, const std::string& address)
{
    // The changes go through the parts that the link refers to, so they reach the real button
    // although the link is const. The link is handed back so that the caller can chain OnClick: a
    // grey button gets its handler as well, but is not interactable. The icon is optional, hence
    // the check.
    if (address.empty()) {
        link.button.interactable = false;
        link.face.sprite = ButtonSprite(Look::Grey);
        if (link.icon)
            link.icon->ink = Ink::Grey;
    }
    return link;
}

ImageAnim& MakeCactus(Node& popup)
{
    const auto poses = Sprites("services/cactus", 3);
    Image& cactus = MakePicture(popup, "cactus", poses[0], {.at = {0, -76}, .anchor = Anchor::Top});
    // The frames run through poses 1, 2, 1 and end on 0, the pose that the picture starts with, so
    // the cactus comes to rest as it was before.
    return AddFlipbook(cactus, {ImageAnim::Frames({poses[1], poses[2], poses[1], poses[0]}, 0.09f, 4)});
}

// Builds the parts of a conversation without its words: the speech, the answers and the cactus are
// handed to the component, which gets the addresses and the size of the reward as well.
void BuildRating(Stage& stage, const OutsideAddresses& addresses)
{
    const Popup popup = MakePopup(stage, "rating", {.size = PopUpSize::px540});
    auto& rating = popup.node.Add<RatePopup>();
    rating.m_Addresses = addresses;
    // The reward is fetched from the "services" balance directly, as only the addresses are passed
    // in.
    rating.m_CoinBribe = Balance("services").Sub("rating").Int("chili_coins");
    rating.m_RateCanvas = &popup.canvas;
    rating.m_Raycaster = &popup.raycaster;
    rating.m_CactusSpeak = &MakeCactus(popup.node);
    Node& speech = MakeSurface(popup.node, "speech", Surface::Well, {{0, -186}, {240, 84}, Anchor::Top}).GetNode();
    rating.m_RateText = &MakeText(speech, "line", {}, {.size = {224, 76}}, 16);

    // Both answers are built with empty captions, and their labels are handed over along with the
    // buttons, so the same two buttons can serve for one question after another.
    const KitButton no = MakeRefusal(popup.node, "no", {}).OnClick([&rating] { rating.NoClicked(); });
    const KitButton yes = MakeAcceptance(popup.node, "yes", {}).OnClick([&rating] { rating.YesClicked(); });
    rating.m_ButtonNo = &no.button;
    rating.m_TxtBtnNo = no.label;
    rating.m_ButtonYes = &yes.button;
    rating.m_TxtBtnYes = yes.label;
    // Centres the yes button whenever the no button's face is disabled and puts it back beside it
    // otherwise. The position is read once, when the lambda is made: read anew each frame, it
    // would be 0 after the first centring and the way back would be lost.
    EveryFrame(yes.node,
               [yes, no, beside = yes.node.Position().x] { yes.node.SetX(no.face.IsEnabled() ? beside : 0); });
    // Both faces are handed over so that the component can change a button's look itself. The grey
    // one is the same that LeadsTo uses for a link without an address.
    rating.m_UsableFace = ButtonSprite(Look::Go);
    rating.m_UnusableFace = ButtonSprite(Look::Grey);

    // These two take the place of the yes button.
    const auto social = [&popup](const char* name, float x, const char* icon) {
        // At x 31 and 93 with a width of 54, the two cover 4 to 58 and 66 to 120, the right half
        // of the row with a gap of 8 between them.
        return MakeButton(
            popup.node, name,
            {.at = {x, 44}, .size = {54, 42}, .anchor = Anchor::Bottom, .look = Look::Blue, .icon = icon});
    };
    const KitButton page = social("page", 31, "services/friends");
    const KitButton chat = social("chat", 93, "services/chat");
    LeadsTo(page, addresses.socialPage).OnClick([&rating] { rating.FacebookClicked(); });
    LeadsTo(chat, addresses.chatInvitation).OnClick([&rating] { rating.TwitterClick(); });
    rating.m_ButtonFacebook = &page.button;
    rating.m_BtnFacebookIcon = page.icon;
    rating.m_ButtonTwitter = &chat.button;
    rating.m_BtnTwitterIcon = chat.icon;
}

// A column of links, each greyed out by LeadsTo when its address is empty, so a missing address
// leaves its button in place and the layout unchanged.
void BuildLinks(Stage& stage, const OutsideAddresses& addresses)
{
    const Popup popup = MakePopup(stage, "links", {.size = PopUpSize::px762, .title = {"Links", "title"}});
    auto& links = popup.node.Add<ExternalLinksPopup>();
    links.m_Addresses = addresses;
    links.m_Canvas = &popup.canvas;
    links.m_Raycaster = &popup.raycaster;

    float depth = 8;
    const auto next = [&](const char* name, const char* textKey, const char* icon, Look look) {
        // Each call moves the column down before it places the button, so the order of the calls
        // is the order on screen. The first lands at 69, the second at 130 and the sixth at 374;
        // with buttons 50 high, that leaves 11 between them.
        depth += 61;
        return MakeButton(popup.node, name,
                          {.at = {0, -depth},
                           .size = {206, 50},
                           .anchor = Anchor::Top,
                           .look = look,
                           .icon = icon,
                           .label = {"Links", textKey}});
    };
    LeadsTo(next("more-games", "more_games", "services/games", Look::Premium), addresses.moreGames).OnClick([&links] {
        links.MoreGamesClick();
    });
    LeadsTo(next("page", "social_page", "services/friends", Look::Blue), addresses.socialPage).OnClick([&links] {
        links.FacebookClick();
    });
    LeadsTo(next("chat", "chat", "services/chat", Look::Violet), addresses.chatInvitation).OnClick([&links] {
        links.TwitterClick();
    });
    LeadsTo(next("forum", "forum", "services/forum", Look::Orange), addresses.forum).OnClick([&links] {
        links.RedditClick();
    });
    LeadsTo(next("web-site", "web_site", "icons/globe", Look::Turquoise), addresses.webSite).OnClick([&links] {
        links.WebSiteClick();
    });
    // Credits depend on no address, so this button skips LeadsTo and is never greyed out here.
    next("credits", "credits", "icons/star", Look::Go).OnClick([&links] { links.CreditsClick(); });

    MakeCloseButton(popup.node, {-14, -38}).OnClick([&links] { links.CancelButtonClick(); });
    PopUpManager::Instance->m_ExternalLinkPP = &links;
}

// Needs just the forum's address. When that is empty the visit button is grey, while the refusal
// still closes the matter.
void BuildForumAdvice(Stage& stage, const std::string& address)
{
    const Popup popup = MakePopup(stage, "forum-advice", {.size = PopUpSize::px480, .title = {"Links", "forum"}});
    auto& advice = popup.node.Add<RedditAdvicePopup>();
    advice.m_ForumAddress = address;
    advice.m_PopupCanvas = &popup.canvas;
    advice.m_GraphRaycaster = &popup.raycaster;
    MakeShowpiece(popup.node, Sprite("services/forum"), 78, 64);
    // Left without text; the component receives the pointer to fill it.
    advice.m_Description = &MakeMessage(popup.node, "message", {}, 126, 200);
    MakeRefusal(popup.node, "cancel", {"StoreScreens", "no_thanks"}).OnClick([&advice] { advice.CancelButtonClick(); });
    LeadsTo(MakeAcceptance(popup.node, "ok", {"Links", "visit"}), address).OnClick([&advice] {
        advice.OKButtonClick();
    });
    PopUpManager::Instance->m_RedditAdvicePP = &advice;
}

} // namespace

// BuildStore passes a temporary, so anything that needs an address after this call, such as a
// click handler, must hold a copy and not a reference.
void BuildSocialPopups(Stage& stage, const OutsideAddresses& addresses)
{
    BuildRating(stage, addresses);
    BuildLinks(stage, addresses);
    BuildForumAdvice(stage, addresses.forum);
}

} // namespace zanto::scene
