// The pop-up with an event's result.
#include "scene/events/events.h"

#include "progression/events/zanta_suerte_popup.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"

namespace zanto::scene {
namespace {

// Builds the pop-up that shows an event's result and connects its parts to a ZantaSuertePopup.
// BuildEventResult creates the frame and the component, then three helpers add the picture, the
// texts and the buttons and store pointers to them in the component. Clicks go straight to the
// component's own methods. The texts and the event icon start out empty, and the places for the
// movable buttons are stored as a small table of layouts.
constexpr Vec2 ButtonSize{116, 44};
constexpr Vec2 OfferSize{116, 48};

// The buttons stand in two columns and two rows, counted from the foot of the frame.
constexpr float Left = -61;
// Columns 122 apart leave a gap of 6 between buttons 116 wide.
constexpr float Right = 61;
constexpr float Upper = 95;
constexpr float Lower = 45;
// Works out at 70, halfway between the rows, for the layout that has a single row.
constexpr float Between = (Upper + Lower) / 2;

// Everything hangs from one point, so the pop-in added to that point carries the icon, the
// particles and the target together.
void BuildPicture(Node& frame, ZantaSuertePopup& popup)
{
    Node& stagePoint = frame.AddChild("picture", {{0, -74}, {}, Anchor::Top});
    popup.m_PrizeParticles = &MakeParticles(stagePoint, "rays",
                                            {.sprites = {Sprite("cinematic/rays")},
                                             .colors = {Palette::Maize},
                                             .rate = 1,
                                             .burst = 1,
                                             .life = {2.4f},
                                             .size = {140},
                                             .speed = {0},
                                             .rotation = {0, 360},
                                             .spin = {20},
                                             .endScale = 1.25f,
                                             .fadeIn = 0.15f,
                                             .fadeOut = 0.5f});
    popup.m_PenaltyParticles = &MakeParticles(stagePoint, "gloom",
                                              {.sprites = {Sprite("kit/puff")},
                                               .colors = {Palette::Purple.WithAlpha(0.3f)},
                                               .rate = 6,
                                               .burst = 6,
                                               .life = {1.8f},
                                               .size = {36, 54},
                                               .speed = {8, 22},
                                               .rotation = {0, 360},
                                               .spin = {-20, 20},
                                               .area = {100, 24},
                                               .fadeIn = 0.3f,
                                               .fadeOut = 0.6f});
    popup.m_EventIcon = &MakePicture(stagePoint, "icon", Sprite(), {{}, {92, 92}});
    // AddPopIn is given the icon, so the icon has to be made first.
    popup.m_PrizeAnimator = &AddPopIn(stagePoint, {popup.m_EventIcon});

    // The icon reaches 46 to the right of the point and this well begins at 82 - 26 = 56, which
    // leaves 10 between them.
    popup.m_TargetHolder = &MakeSurface(stagePoint, "target", Surface::Well, {{82, -16}, {52, 52}}).GetNode();
    popup.m_TargetIcon = &MakePicture(*popup.m_TargetHolder, "icon", Sprite(), {{}, {44, 44}});
}

void BuildTexts(Node& frame, ZantaSuertePopup& popup)
{
    const Ribbon header = MakeRibbon(frame, "title", {}, {{0, -2}, {244, 42}, Anchor::Top});
    popup.m_EventHeader = &header.image;
    popup.m_EventTitle = &header.label;
    // This box ends 186 below the top and the value bar begins at 189, so the two fit together.
    // The long description runs from 128 to 224 and covers the same area as the bar, so it suits
    // only results shown without a value.
    popup.m_EventDescription2Lines = &MakeText(frame, "short-description", {}, {{0, -155}, {240, 62}, Anchor::Top}, 15);
    popup.m_EventDescription3Lines = &MakeText(frame, "long-description", {}, {{0, -176}, {240, 96}, Anchor::Top}, 16);

    popup.m_BonusHolder = &MakeSurface(frame, "value", Surface::Dark, {{0, -208}, {238, 38}, Anchor::Top}).GetNode();
    popup.m_BonusHeader = &MakeStrong(*popup.m_BonusHolder, "heading", {}, {{-76, 0}, {70, 30}}, 15, Palette::Masa);
    popup.m_BonusContent = &MakeTitle(*popup.m_BonusHolder, "amount", {}, {{36, 0}, {150, 34}}, 21);
}

void BuildButtons(Node& frame, ZantaSuertePopup& popup)
{
    // The returned address must outlive the local KitButton, so it relies on the kit's button
    // member referring to the component on the node.
    const auto button = [&](std::string name, Look look, const Caption& caption, void (ZantaSuertePopup::*action)()) {
        const KitButton made = MakeButton(
            frame, std::move(name), {.size = ButtonSize, .anchor = Anchor::Bottom, .look = look, .label = caption});
        // The popup is captured by reference and the action by value, because the action parameter
        // is gone once the lambda returns while the click handler stays.
        made.OnClick([&popup, action] { (popup.*action)(); });
        return &made.button;
    };
    // Neither this button nor the retry and video buttons get a position here; theirs come from
    // m_Places below.
    popup.m_AcceptButton = button("accept", Look::Go, {"Button", "ok"}, &ZantaSuertePopup::AcceptButton);
    popup.m_ExtraZantaSuerteButton = button("retry", Look::Orange, {"Button", "retry"}, &ZantaSuertePopup::ExtraButton);

    const TwoLineButton video = MakeVideoButton(frame, "video", OfferSize, Anchor::Bottom);
    video.button.OnClick([&popup] { popup.FreeButton(); });
    GreyWhenLocked(video.button.button, Look::Improve);
    popup.m_FreeButton = &video.button.button;
    popup.m_FreeHeader = &video.header;
    popup.m_FreeContent = &video.content;

    // The only button with a fixed place, at (61, 95), as the layouts have no entry for it.
    const TwoLineButton coins = MakeTwoLineButton(
        frame, "coins", {.at = {Right, Upper}, .size = OfferSize, .anchor = Anchor::Bottom, .look = Look::Premium});
    coins.button.OnClick([&popup] { popup.PremiumButton(); });
    popup.m_PremButton = &coins.button.button;
    popup.m_PremiumHeader = &coins.header;
    popup.m_PremiumContent = &coins.content;

    // The second index is true for the layouts that include the retry button. With the first index
    // true, the right of the upper row stays free for the coins button: here video is at (-61, 95)
    // and accept is centred below at (0, 45).
    popup.m_Places[true][false] = {.accept = {0, Lower}, .video = {Left, Upper}};
    popup.m_Places[true][true] = {.accept = {Left, Lower}, .video = {Left, Upper}, .retry = {Right, Lower}};
    // With the first index false, accept takes the right column, at height 70 here and 95 in the
    // next layout. Both overlap the coins button's place, so these layouts are for results that do
    // not show it.
    popup.m_Places[false][false] = {.accept = {Right, Between}, .video = {Left, Between}};
    popup.m_Places[false][true] = {.accept = {Right, Upper}, .video = {Left, Upper}, .retry = {0, Lower}};
}

} // namespace

// The component lives on the pop-up's node; the caller gets a reference, and BuildEvents keeps its
// address in m_Popup.
ZantaSuertePopup& BuildEventResult(Stage& stage)
{
    const Popup frame = MakePopup(stage, "event", {.size = PopUpSize::px630});
    auto& popup = frame.node.Add<ZantaSuertePopup>();
    popup.m_CanvasResults = &frame.canvas;
    popup.m_RayCaster = &frame.raycaster;
    BuildPicture(frame.node, popup);
    BuildTexts(frame.node, popup);
    BuildButtons(frame.node, popup);
    return popup;
}

} // namespace zanto::scene
