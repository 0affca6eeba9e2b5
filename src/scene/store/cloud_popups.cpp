// The cloud save: its screen, the question before anything is replaced, and the result.
#include "platform/cloud.h"
#include "scene/kit/popup_parts.h"
#include "scene/store/store.h"
#include "services/cloud/cloud_save_confirmation_popup.h"
#include "services/cloud/cloud_save_error_popup.h"
#include "services/cloud/cloud_save_popup.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto::scene {
namespace {

// One state of the cloud screen: a layer over the whole pop-up with a picture and a status line
// below it. It starts switched off and nothing in this build switches it on, so a context is seen
// only once code that holds its pointer activates it.
Node& MakeContext(Node& popup, std::string name, std::string_view cloud, const Caption& status)
{
    Node& context = popup.AddChild(std::move(name), FillParent);
    context.SetActive(false);
    Bob(MakePicture(context, "cloud", cloud, {{0, -52}, {72, 52}, Anchor::Top}).GetNode(), 2);
    MakeStrong(context, "status", status, {{0, -90}, {236, 22}, Anchor::Top}, 15);
    return context;
}

// Where the folder is, for whoever wants to sync it or has to clear a damaged copy out of it.
void MakeLocation(Node& popup)
{
    constexpr int longest = 72;
    std::string location = platform::Cloud().Location();
    // Counted in the pieces that SplitCharacters gives, not in bytes, and the tail is kept because
    // the end of a path tells the folder. A location of 100 characters loses its first 28 and
    // shows as "..." plus the last 72; one of exactly 72 stays whole.
    if (const auto characters = SplitCharacters(location); std::ssize(characters) > longest)
        location = fmt::format("...{}", fmt::join(characters.end() - longest, characters.end(), ""));
    Node& well = MakeSurface(popup, "location", Surface::Well, {{0, -182}, {240, 32}, Anchor::Top}).GetNode();
    MakeText(well, "path", Caption::Literal(location), {.size = {228, 30}}, 12);
}

// The name is both the node's name and the text key in "GameSave", so renaming a button changes
// its label too. At x -62 and 62 with a width of 116, the pair spans -120 to -4 and 4 to 120,
// which leaves a gap of 8.
Button& MakeTransferButton(Node& context, const std::string& name, float x, std::string icon, Look look)
{
    return MakeButton(context, name,
                      {.at = {x, 44},
                       .size = {116, 42},
                       .anchor = Anchor::Bottom,
                       .look = look,
                       .icon = std::move(icon),
                       .label = {"GameSave", name}})
        .button;
}

// The three contexts lie on top of each other, one for each stage of the connection, while the
// location and the close button hang on the pop-up itself and so stay whichever context is active.
void BuildCloudScreen(Stage& stage)
{
    const Popup popup = MakePopup(stage, "cloud-save", {.size = PopUpSize::px480, .title = {"GameSave", "title"}});
    auto& screen = popup.node.Add<CloudSavePopup>();
    screen.m_Canvas = &popup.canvas;
    screen.m_Raycaster = &popup.raycaster;
    screen.m_ContextConnecting = &MakeContext(popup.node, "connecting", "services/cloud", {"GameSave", "connecting"});

    Node& ready = MakeContext(popup.node, "ready", "services/cloud-good", {"GameSave", "ready"});
    screen.m_ContextCloudConnectionSuccess = &ready;
    // Built without text, as is its counterpart in the failed context; the component gets the
    // pointers to both so that it can fill them in.
    screen.m_Instructions_Success = &MakeMessage(ready, "instructions", {}, 102, 162, 14);
    screen.m_LoadBtn = &MakeTransferButton(ready, "load", -62, "services/arrow-down", Look::Turquoise);
    screen.m_SaveBtn = &MakeTransferButton(ready, "save", 62, "icons/arrow-up", Look::Go);
    // The handlers hold the component by reference, so it must live as long as the buttons. Both
    // belong to the same pop-up node.
    screen.m_LoadBtn->OnClick([&screen] { screen.Loadlick(); });
    screen.m_SaveBtn->OnClick([&screen] { screen.SaveClick(); });

    Node& failed = MakeContext(popup.node, "failed", "services/cloud-bad", {"GameSave", "unreachable"});
    screen.m_ContextCloudConnectionFailed = &failed;
    screen.m_Instructions_Failed = &MakeMessage(failed, "instructions", {}, 102, 162, 14);
    MakeOnlyAnswer(failed, "retry", {"GameSave", "retry"}).OnClick([&screen] { screen.ConnectButtonClick(); });

    MakeLocation(popup.node);
    MakeCloseButton(popup.node, {-14, -38}).OnClick([&screen] { screen.CloseButtonClick(); });
    // PopUpManager::Instance has to exist before any of these pop-ups is built, since each build
    // ends by writing its component into a field of it.
    PopUpManager::Instance->m_CloudSavePP = &screen;
}

// The question and the button of one direction.
Node& MakeDirection(Node& popup, const std::string& name, const char* question, std::function<void()> confirm)
{
    // The prefix keeps the layer apart from the button inside it: "save" gives a node "to-save"
    // that holds a button "save", labelled with the text "save" of "GameSave".
    Node& direction = popup.AddChild("to-" + name, FillParent);
    MakeStrong(direction, "question", {"GameSave", question}, {{0, -36}, {236, 26}, Anchor::Top}, 18);
    MakeAcceptance(direction, name, {"GameSave", name}).OnClick(std::move(confirm));
    return direction;
}

// One pop-up serves both directions. Their nodes fill the same space and neither is switched off
// here, so the component has to leave just one of them active before the question makes sense.
void BuildConfirmation(Stage& stage)
{
    const Popup popup = MakePopup(stage, "cloud-confirm", {.layer = PopUpLayer::Mid, .size = PopUpSize::px370});
    auto& confirm = popup.node.Add<CloudSaveConfirmationPopup>();
    confirm.m_Canvas = &popup.canvas;
    confirm.m_GraphRay = &popup.raycaster;

    Node& well = MakeSurface(popup.node, "preview", Surface::Well, {{0, -95}, {220, 74}, Anchor::Top}).GetNode();
    confirm.m_LoadDateTxt = &MakeText(well, "played-times", {}, {.size = {208, 68}}, 16);
    // Saving uploads and therefore asks about replacing the cloud copy; loading downloads and asks
    // about the local one. Question and handler must stay paired like this. Despite its name, the
    // field points at the whole direction, so hiding it hides the question along with the button.
    confirm.m_ButtonSave = &MakeDirection(popup.node, "save", "replace_cloud", [&confirm] { confirm.OkUploadClick(); });
    confirm.m_ButtonLoad =
        &MakeDirection(popup.node, "load", "replace_local", [&confirm] { confirm.OkDownloadClick(); });
    // Stands outside both directions, so the way out is there whichever is asked.
    MakeRefusal(popup.node, "cancel", {"GameSave", "keep"}).OnClick([&confirm] { confirm.CloseButtonClick(); });
    PopUpManager::Instance->m_CloudSaveConfirmPP = &confirm;
}

// Takes the Top layer where the confirmation takes Mid, so the outcome can be shown above the
// question that led to it. It reports success as well as failure, whatever the class name
// suggests.
void BuildResult(Stage& stage)
{
    const Popup popup = MakePopup(stage, "cloud-result", {.layer = PopUpLayer::Top, .size = PopUpSize::px370});
    auto& result = popup.node.Add<CloudSaveErrorPopup>();
    result.m_Canvas = &popup.canvas;
    result.m_GraphRay = &popup.raycaster;

    // Both marks share this place, so only one of them should be active at a time.
    const Place mark{{0, -42}, {66, 48}, Anchor::Top};
    result.m_SuccessMark = &MakePicture(popup.node, "good", "services/cloud-good", mark).GetNode();
    result.m_FailureMark = &MakePicture(popup.node, "bad", "services/cloud-bad", mark).GetNode();
    result.m_ErrorTxt = &MakeMessage(popup.node, "message", {}, 68, 140);
    result.m_CloseBtn = &MakeOnlyAnswer(popup.node, "ok", {"Button", "ok"}).button;
    result.m_CloseBtn->OnClick([&result] { result.CloseButtonClick(); });
    PopUpManager::Instance->m_CloudSaveErrorPP = &result;
}

} // namespace

void BuildCloudPopups(Stage& stage)
{
    BuildCloudScreen(stage);
    BuildConfirmation(stage);
    BuildResult(stage);
}

} // namespace zanto::scene
