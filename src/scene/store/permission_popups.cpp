// The two pop-ups that ask before the game does something new: notify, and show a video.
#include "scene/kit/popup_parts.h"
#include "scene/store/store.h"
#include "services/adverts/video_ad_tuto_popup.h"
#include "services/notifications/notifications_popup.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

// Every text of this question is fixed here, so the component needs no label, just the canvas, the
// raycaster and the two clicks.
void BuildNotificationQuestion(Stage& stage)
{
    const Popup popup =
        MakePopup(stage, "notify-question", {.size = PopUpSize::px540, .title = {"Notifications", "ask_title"}});
    auto& question = popup.node.Add<NotificationsPopup>();
    question.m_PopupCanvas = &popup.canvas;
    question.m_GraphRaycaster = &popup.raycaster;
    Sway(MakeShowpiece(popup.node, Sprite("icons/bell"), 84, 72).GetNode(), 12, 0.9f);
    MakeMessage(popup.node, "message", {"Notifications", "ask"}, 140, 234);
    MakeRefusal(popup.node, "no", {"Notifications", "ask_no"}).OnClick([&question] { question.CancelButtonClick(); });
    MakeAcceptance(popup.node, "yes", {"Notifications", "ask_yes"}).OnClick([&question] { question.OKButtonClick(); });
    // As with the other pop-ups, the manager's instance must already exist, because the component
    // is stored in it here.
    PopUpManager::Instance->m_NotifsPP = &question;
}

void BuildVideoQuestion(Stage& stage)
{
    // Sits on the Mid layer, unlike the notification question, which names no layer and takes the
    // default of MakePopup.
    const Popup popup = MakePopup(stage, "video-question", {.layer = PopUpLayer::Mid, .size = PopUpSize::px300});
    auto& question = popup.node.Add<VideoAdTutoPopup>();
    question.m_VideoAdTutoCanvas = &popup.canvas;
    question.m_GraphRay = &popup.raycaster;
    // No text is passed for the description, unlike the message of the notification question. The
    // component keeps the pointer to supply the words itself.
    question.m_VideoAdTutoDescription = &MakeAside(popup.node, Sprite("icons/video"), 58);
    MakeRefusal(popup.node, "cancel", {"StoreScreens", "no_thanks"}).OnClick([&question] {
        question.CancelButtonClick();
    });
    MakeAcceptance(popup.node, "ok", {"Button", "ok"}).OnClick([&question] { question.OkButtonClick(); });
    PopUpManager::Instance->m_VideoAdTutoPP = &question;
}

} // namespace

// The two builds share nothing but the stage and the pop-up manager, so neither relies on the
// other having run.
void BuildPermissionPopups(Stage& stage)
{
    BuildNotificationQuestion(stage);
    BuildVideoQuestion(stage);
}

} // namespace zanto::scene
