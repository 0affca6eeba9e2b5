// The pop-ups that belong to no one feature.
#include "core/shared/sprite_resources.h"
#include "economy/city/city_builder.h"
#include "scene/shell/shell_parts.h"
#include "scene/tutorials/guide_figure.h"
#include "ui/popups/collect_popup.h"
#include "ui/popups/dual_option_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/popups/language_change_popup.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/new_relic_popup.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/popups/success_popup.h"
#include "ui/popups/welcome_popup.h"

namespace zanto::scene {
namespace {

// Builds the pop-ups and wires them up; when they show is left to other code. A builder makes a
// Popup, adds its component to the node, gives it the canvas and labels it works on, and leaves a
// pointer with PopUpManager, or with CityBuilder for the collect pop-up. BuildGenericPopups runs
// the builders and needs PopUpManager's instance beforehand. Buttons, amounts and notes are
// stacked by hand, in heights above the frame's bottom edge.
constexpr float ButtonRow = 44; // above the frame's bottom edge

// A text between `top` below the frame's top edge and `bottom` above its bottom edge.
Label& MakeNote(const Popup& popup, float top, float bottom = 72, const Caption& caption = {})
{
    // The centre moves by half the difference and the height shrinks by the sum: 30 and 170 put it
    // 70 above the middle and make it 200 shorter than the frame. The default of 72 clears the
    // buttons, whose tops are at 44 + 22 = 66.
    return MakeText(popup.node, "message", caption, {{0, (bottom - top) / 2}, {-44, -top - bottom}, Anchor::Fill}, 16);
}

KitButton MakeOkButton(const Popup& popup, const Caption& caption = {"Button", "ok"})
{
    return MakeButton(
        popup.node, "ok",
        {.at = {0, ButtonRow}, .size = {140, 44}, .anchor = Anchor::Bottom, .label = caption, .textSize = 20});
}

// The refusing answer stands on the left and the accepting one on the right.
KitButton MakeAnswer(const Popup& popup, std::string name, bool accepts)
{
    // Centres 62 either side of the middle and a width of 116 leave 8 between the answers. They
    // get a label but no caption here, so the builders pass the label on to the component.
    return MakeButton(popup.node, std::move(name),
                      {.at = {accepts ? 62.0f : -62.0f, ButtonRow},
                       .size = {116, 44},
                       .anchor = Anchor::Bottom,
                       .look = accepts ? Look::Go : Look::Violet,
                       .labelled = true});
}

// A round emblem on the frame's top edge, for notes too short for a ribbon.
void MakeEmblem(const Popup& popup, std::string_view icon)
{
    Node& emblem = MakePicture(popup.node, "emblem", "shell/emblem", {{0, 2}, {}, Anchor::Top}).GetNode();
    MakePicture(emblem, "icon", icon, {{}, {38, 38}});
}

Label& MakeAmount(const Popup& popup, float y)
{
    // The y is the well's centre: 106 puts it from 80 to 132, so a note above it must stop higher
    // than that, as the 136 in BuildMessage does.
    Node& well = MakeSurface(popup.node, "well", Surface::Dark, {{0, y}, {200, 52}, Anchor::Bottom}).GetNode();
    return MakeTitle(well, "amount", {}, {{}, {190, 46}}, 28, Palette::Maize);
}

// It may show above the loading overlay, which hides the layer's frame, so it carries a frame of its own.
void BuildDualOption(Stage& stage, PopUpManager& popups)
{
    const Popup popup = MakePopup(stage, "question", {});
    // Twice the screen's size, so that it still covers the screen when the pop-up is off centre.
    // It is made before the frame and the answers, which must lie over it.
    MakeBlocker(popup.node, "blocker", Palette::Night.WithAlpha(0.55f), {{}, Screen::Size() * 2});
    MakeSurface(popup.node, "frame", Surface::Frame, FillParent);
    MakeEmblem(popup, "icons/info");

    auto& question = popup.node.Add<DualOptionPopup>();
    const KitButton left = MakeAnswer(popup, "left", false).OnClick([&question] { question.LeftButtonClick(); });
    const KitButton right = MakeAnswer(popup, "right", true).OnClick([&question] { question.RightButtonClick(); });
    question.m_PPCanvas = &popup.canvas;
    question.m_GraphRay = &popup.raycaster;
    question.m_TxtMainMessage = &MakeNote(popup, 38);
    question.m_LeftOption = &left.button;
    question.m_TxtLeftOption = left.label;
    question.m_RightOption = &right.button;
    question.m_TxtRightOption = right.label;
    // The copy does not grow its target, so supportedCameras must have room for every pop-up
    // camera, and those must be set by now. The loading camera goes in afterwards, where the copy
    // cannot overwrite it.
    std::ranges::copy(popups.m_PopupCameras, question.supportedCameras.begin());
    question.supportedCameras[Index(DualPopupLayer::LOADING)] = &stage.NewPass("consent", Depth::Consent).camera;
    popups.m_DualOptPP = &question;
}

// The error and the success notes differ only in their emblem and in what OK does.
template <class Note>
Note* BuildNote(Stage& stage, std::string name, std::string_view icon)
{
    // Note must offer m_PopupCanvas, m_GraphRaycaster, m_Description and OKButtonClick under these
    // names. The pointer handed back is to a component added to the pop-up's node; the caller does
    // not own it.
    const Popup popup = MakePopup(stage, std::move(name), {.layer = PopUpLayer::Top, .size = PopUpSize::px300});
    MakeEmblem(popup, icon);
    auto& note = popup.node.Add<Note>();
    note.m_PopupCanvas = &popup.canvas;
    note.m_GraphRaycaster = &popup.raycaster;
    note.m_Description = &MakeNote(popup, 32, 68);
    MakeOkButton(popup).OnClick([&note] { note.OKButtonClick(); });
    return &note;
}

void BuildMessage(Stage& stage, PopUpManager& popups)
{
    const Popup popup = MakePopup(stage, "earning", {.title = {"MiscPopups", "earning_title"}});
    auto& message = popup.node.Add<MessagePopup>();
    message.m_PopupCanvas = &popup.canvas;
    message.m_GraphRaycaster = &popup.raycaster;
    message.m_Description = &MakeNote(popup, 30, 136);
    message.m_WorkTime = &MakeAmount(popup, 106);
    MakeOkButton(popup).OnClick([&message] { message.OKButtonClick(); });
    popups.m_MessagePP = &message;
}

void BuildCollect(Stage& stage)
{
    const Popup popup = MakePopup(stage, "collect-price", {.size = PopUpSize::px300});
    auto& collect = popup.node.Add<CollectPopup>();
    collect.m_CollectCanvas = &popup.canvas;
    collect.m_CollectCostLabel = &MakeAmount(popup, 112);
    collect.m_CollectButton = &MakeOkButton(popup).button;
    // Put off because it writes through CityBuilder's instance, which is thus needed only when the
    // deferred call runs.
    stage.Later([&collect] { CityBuilder::Instance->m_Popup = &collect; });
}

void BuildWelcome(Stage& stage, PopUpManager& popups)
{
    SpriteResources::Instance->m_WelcomeLabels = Sprites("shell/welcome", 3);
    const Popup popup = MakePopup(stage, "welcome", {.titled = true});
    auto& welcome = popup.node.Add<WelcomePopup>();
    welcome.m_WelcomeCanvas = &popup.canvas;
    welcome.m_GraphRay = &popup.raycaster;
    // Pivoted at its top centre, the sky hangs down from the frame's top edge, behind the guide
    // made after it.
    welcome.m_WelcomeHeader =
        &MakePicture(popup.node, "sky", "shell/welcome-0", {.anchor = Anchor::Top, .pivot = {0.5f, 0}});
    MakeGuide(popup.node, "guide", {{0, -14}, GuideSize * 0.72f, Anchor::Top, {0.5f, 0}}, BAnimID::ThumbsUp);
    welcome.m_Greeting = popup.title;
    MakeNote(popup, 30, 170, {"MiscPopups", "welcome_back"});
    // From the bottom up: the button ends at 66, the text on where it went runs from 76 to 108,
    // this well from 114 to 166, and the note starts at 170.
    welcome.m_OfflineProduction = &MakeAmount(popup, 140);
    // Where the amount went, since the taco counter does not move.
    MakeText(popup.node, "where", {"MiscPopups", "welcome_stored"}, {{0, 92}, {-44, 32}, Anchor::BottomEdge}, 13);
    welcome.m_RelicURL = Balance("promotion").Text("check_address");
    MakeOkButton(popup, {"MiscPopups", "welcome_ok"}).OnClick([&welcome] { welcome.OkButtonClick(); });
    popups.m_WelcomePopup = &welcome;
}

void BuildNewRelic(Stage& stage, PopUpManager& popups)
{
    const Popup popup = MakePopup(stage, "promotion", {.title = {"MiscPopups", "vh_relic_title"}});
    MakeRays(popup.node, "rays", Palette::Maize, {{0, -72}, {120, 120}, Anchor::Top});
    Bob(MakePicture(popup.node, "relic", "relics/item-15", {{0, -72}, {76, 76}, Anchor::Top}).GetNode());

    auto& offer = popup.node.Add<NewRelicPopup>();
    const KitButton later = MakeAnswer(popup, "later", false).OnClick([&offer] { offer.CloseButtonClick(); });
    const KitButton accept = MakeAnswer(popup, "accept", true).OnClick([&offer] { offer.ThankButtonClick(); });
    const KitButton take = MakeAnswer(popup, "take", true).OnClick([&offer] { offer.GoForItClick(); });
    // Centred, it spans -58 to 58 and overlaps both other answers (later ends at -4, accept starts
    // at 4), so it must not be shown together with them.
    take.node.SetX(0);
    offer.m_PPCanvas = &popup.canvas;
    offer.m_GraphRay = &popup.raycaster;
    // The relic's lower edge is 72 + 38 = 110 below the top, so the note starts 8 further down;
    // the rays reach 132 and run behind it.
    offer.m_MessageTxt = &MakeNote(popup, 118);
    offer.m_CloseBtn = &later.button;
    offer.m_CloseTxt = later.label;
    offer.m_ThankBtn = &accept.button;
    offer.m_ThankTxt = accept.label;
    offer.m_GoForItBtn = &take.button;
    offer.m_GoForItTxt = take.label;
    offer.m_StorePageURL = Balance("promotion").Text("store_page");
    popups.m_NewRelicPP = &offer;
}

void BuildLanguageChange(Stage& stage, PopUpManager& popups)
{
    const Popup popup = MakePopup(stage, "language-change", {.size = PopUpSize::px300});
    MakeEmblem(popup, "icons/globe");
    auto& change = popup.node.Add<LanguageChangePopup>();
    change.m_LanguageChangeCanvas = &popup.canvas;
    change.m_GraphRay = &popup.raycaster;
    change.m_LangChangeDescription = &MakeNote(popup, 32, 68);
    // This component takes the labels alone; the clicks are tied here and the buttons are not
    // handed over.
    change.m_Cancel = MakeAnswer(popup, "no", false).OnClick([&change] { change.CancelButtonClick(); }).label;
    change.m_Accept = MakeAnswer(popup, "yes", true).OnClick([&change] { change.AcceptButtonClick(); }).label;
    popups.m_LangChangePP = &change;
}

} // namespace

void BuildGenericPopups(Stage& stage)
{
    PopUpManager& popups = *PopUpManager::Instance;
    popups.m_ErrorPP = BuildNote<ErrorPopup>(stage, "error", "icons/alert");
    popups.m_SucccessPP = BuildNote<SuccessPopup>(stage, "success", "icons/gift");
    BuildDualOption(stage, popups);
    BuildMessage(stage, popups);
    BuildCollect(stage);
    BuildWelcome(stage, popups);
    BuildNewRelic(stage, popups);
    BuildLanguageChange(stage, popups);
}

} // namespace zanto::scene
