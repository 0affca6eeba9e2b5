// The pop-up with a piñata's prize.
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_popup.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/popup_parts.h"
#include "scene/shell/shell.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

// Needs `m_RectPrizeIcon`, which gets a button of its own here, so it runs after the showcase is
// made. The handlers keep a reference to `pinatas`, which must outlive the buttons.
void BuildPrizeButtons(Node& frame, PinataPopup& popup, PinataManager& pinatas)
{
    const Vec2 size{116, 48};
    const TwoLineButton video = MakeVideoButton(frame, "video", size);
    video.button.OnClick([&pinatas] { pinatas.FreeButtonClick(); });
    popup.m_FreeButton = &video.button.button;
    popup.m_RectFreeBtn = &video.button.node;
    popup.m_FreeHeaderText = &video.header;
    popup.m_FreeContentText = &video.content;
    // Beside the premium button the free one sits at its height, -84. The second place, at -112,
    // is level with `m_OKBtnPosNoPrem`, so that those two form the row instead. Centres 124 apart
    // leave a gap of 8 between buttons 116 wide.
    popup.m_FreeBtnPos = {-62, -84};
    popup.m_FreeBtnNoPremPos = {-62, -112};

    const TwoLineButton coins =
        MakeTwoLineButton(frame, "double", {.at = {62, -84}, .size = size, .look = Look::Premium});
    coins.button.OnClick([&pinatas] { pinatas.PremiumButtonClick(); });
    popup.m_PremiumButton = &coins.button.button;
    popup.m_PremiumHeaderText = &coins.header;
    popup.m_PremiumContentText = &coins.content;

    // A child of the prize icon, so it moves along with it; a tap does the same as the premium
    // button.
    popup.m_LoneCoinButton = &MakeTappable(popup.m_RectPrizeIcon->AddChild("lone-coin", {{}, {70, 70}}));
    popup.m_LoneCoinButton->OnClick([&pinatas] { pinatas.PremiumButtonClick(); });

    const KitButton ok = MakeButton(frame, "ok", {.size = {140, 42}, .label = {"Button", "ok"}});
    ok.OnClick([&pinatas] { pinatas.AcceptButtonClick(); });
    popup.m_RectOKBtn = &ok.node;
    // The row above is centred at -84 and 48 high, so it ends at -108; this button is 42 high and
    // starts at -114, which leaves 6 between them.
    popup.m_OKBtnPos = {0, -135};
    popup.m_OKBtnPosNoPrem = {62, -112};
    popup.m_OKBtnPosBoost = {0, -108};
}

} // namespace

PinataPopup& BuildPinataPrize(Stage& stage, PinataManager& pinatas)
{
    const Popup frame = MakePopup(stage, "pinata-prize", {.size = PopUpSize::px630, .titled = true});
    auto& popup = frame.node.Add<PinataPopup>();
    popup.m_PinataCanvas = &frame.canvas;
    popup.m_Raycaster = &frame.raycaster;
    popup.m_PrizeDelay = Balance("pinatas").Float("prize_delay_seconds", Positive);

    // A boost comes in a lower frame.
    const float drop = (PopupFrameSize(PopUpSize::px630).y - PopupFrameSize(PopUpSize::px540).y) / 2;
    popup.m_PrizeHeader = frame.title;
    popup.m_RectHeader = frame.title->GetNode().Parent();
    const float headerY = popup.m_RectHeader->Position().y;
    // In this and the other pairs of heights below, the lower frame's comes first. Frames that
    // share a centre differ at the top by half their difference in height: if one is 60 shorter,
    // its header sits 30 lower.
    popup.m_HeaderPositions = {headerY - drop, headerY};

    const Showcase showcase = MakeShowcase(frame.node, {});
    // The showcase becomes the first child and the confetti is later put at index 1, right after
    // it, which keeps both behind the texts and buttons. The confetti's index counts on this one.
    showcase.node.SetSiblingIndex(0);
    popup.m_RectPrizeIcon = &showcase.node;
    popup.m_PrizeIcon = &showcase.picture;
    popup.m_PrizeIconPositions = {0, 98};
    popup.m_PrizeIconPosBoost = {0, 98 - drop};
    popup.m_Animator = &AddPopIn(frame.node, {&showcase.picture});

    ParticleSettings confetti = ConfettiBurst(50);
    confetti.rate = 14;
    popup.m_PrizeParticles = &showcase.sparks;
    popup.m_SuperPrizeParticles = &MakeParticles(frame.node, "confetti", confetti);
    popup.m_SuperPrizeParticles->GetNode().SetSiblingIndex(1);
    popup.m_TransParticles = {&popup.m_SuperPrizeParticles->GetNode()};
    // Taken from the icon's two heights, so the confetti stays level with the prize; those must be
    // set first.
    popup.m_ParticlesPositions = {popup.m_PrizeIconPosBoost.y, popup.m_PrizeIconPositions.y};

    popup.m_DescriptionPrizeText = &MakeText(frame.node, "description", {}, {{}, {240, 42}}, 15);
    popup.m_DescriptionBoostText = &MakeText(frame.node, "boost-description", {}, {{0, -30}, {230, 76}}, 16);
    popup.m_RectInstructions = &popup.m_DescriptionPrizeText->GetNode();
    popup.m_InstructionsPositions = {20 - drop, 20};

    Node& plate = MakeSurface(frame.node, "plate", Surface::Dark, {{}, {140, 46}}).GetNode();
    popup.m_RectInfoHolder = &plate;
    popup.m_DynamicPrizeInfo =
        &MakeStrong(plate, "caption", {}, {{0, -11}, {-12, 15}, Anchor::TopEdge}, 12, Palette::Masa);
    popup.m_DynamicPrizeText =
        &MakeTitle(plate, "value", {}, {{0, 16}, {-12, 28}, Anchor::BottomEdge}, 21, Palette::Maize);
    // The plate is built with the first width. Its texts are tied to its edges and 12 narrower
    // than it, so they follow: 128 wide at 140, 208 at 220.
    popup.m_HolderSizes = {140, 220};
    popup.m_InfoHolderPositions = {-28 - drop, -28};

    BuildPrizeButtons(frame.node, popup, pinatas);
    return popup;
}

} // namespace zanto::scene
