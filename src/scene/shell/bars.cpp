// The top bar, the navigation bar, the currency bar and the amounts that float towards them.
#include "core/shared/sprite_resources.h"
#include "economy/counters/score_display.h"
#include "economy/counters/tps_text_manager.h"
#include "economy/counters/ui_purple_manager.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/screen_button_controller.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

constexpr int DigitPlaces = 6;
constexpr int FloatingAmounts = 16;

Node& BuildTacoCounter(Node& bar, ScoreDisplay& score)
{
    SpriteResources::Instance->m_Numbers = Sprites("digits/digit", 10);
    SpriteResources::Instance->m_NumberNames = Sprites("digits/scale", 15);

    Node& counter = bar.AddChild("taco-counter", {{0, -27}, {}, Anchor::Top});
    counter.SetScale(1.22f);
    // The figures start switched off, so a digit place, the point or the scale shows nothing until
    // it is enabled. The sprites given here only fill the images until then.
    const auto figure = [&counter](std::string name, std::string_view sprite) {
        Image& image = MakePicture(counter, std::move(name), sprite);
        image.SetEnabled(false);
        return &image;
    };
    for (int place = 0; place < DigitPlaces; ++place)
        score.m_FramesRef.push_back(figure(fmt::format("digit-{}", place), "digits/digit-0"));
    score.m_Dot = figure("point", "digits/point");
    score.m_NumberName = figure("scale", "digits/scale-0");
    // Both taco pictures are loaded up front, so that changing the icon later needs only an
    // assignment. It starts with the single taco.
    score.m_TacoSprite = Sprite("shell/counter-taco");
    score.m_TacoDoubledSprite = Sprite("shell/counter-tacos");
    score.m_TacoIcon = &MakePicture(counter, "icon", score.m_TacoSprite);
    return counter;
}

Node& BuildTopBar(Node& bars, Shell& shell, ScoreDisplay& score)
{
    // The pivot on the upper edge hangs the picture from the top of the screen, whatever its
    // height.
    Image& picture = MakePicture(bars, "top-bar", "shell/top-bar", {.anchor = Anchor::Top, .pivot = {0.5f, 1}});
    Node& bar = picture.GetNode();
    // An invisible surface over the whole strip keeps touches between the buttons from reaching
    // what lies below. It is made before the buttons so that they stay in front of it.
    MakeBlocker(bar, "blocker", Color::Clear(), {{0, -Band::TopBar / 2}, {Band::Width, Band::TopBar}, Anchor::Top});

    const auto corner = [&bar](std::string name, float x, std::string icon) {
        return MakeButton(
            bar, std::move(name),
            {.at = {x, -24}, .size = {36, 36}, .anchor = Anchor::Top, .look = Look::Violet, .icon = std::move(icon)});
    };
    const KitButton options = corner("options", 135, "icons/gear").OnClick(Open::Options);
    // The condition combines the button's own flag with the overlay's state, so either of them can
    // lock the gear.
    UsableWhen(options.node,
               [&button = options.button] { return button.interactable && Open::IsReachable(OverlayID::Options); });
    shell.options = Handle(options);

    // The help page leads on to the options, so whatever locks those locks it too.
    const KitButton help = corner("help", -135, "icons/info").OnClick([] { Open::Plain(OverlayID::Menu); });
    // All four conditions must hold: even with the cactus unlocked, a running lesson keeps the
    // help shut.
    UsableWhen(help.node, [&gear = options.button] {
        return gear.interactable && Open::IsReachable(OverlayID::Menu) && TutorialManager::Instance->ItsCactusUnlocked()
            && !TutorialManager::Instance->IsLessonRunning();
    });
    return BuildTacoCounter(bar, score);
}

void BuildWorldButtons(Node& bar, Shell& shell)
{
    const auto world = [&bar](std::string name, float x, std::string icon) {
        const KitButton button = MakeButton(
            bar, std::move(name), {.at = {x, 0}, .size = {60, 44}, .look = Look::Violet, .icon = std::move(icon)});
        // The current world's button stands a little taller.
        EveryFrame(button.node, [button] {
            // The current world is recognised only by the sprite on the button's face. The second
            // picture of m_NavBtns must therefore stay different from the one that the other
            // worlds wear.
            const bool current = button.face.sprite == SpriteResources::Instance->m_NavBtns[1];
            Node& picture = button.icon->GetNode();
            // Each frame covers a share of the remaining way, so the growth starts fast and
            // settles softly. At 60 frames a second that share is about 0.23, which takes a scale
            // of 1 to about 1.06 in the first frame.
            picture.SetScale(Lerp(picture.Scale().x, current ? 1.25f : 1, Time::Delta() * 14));
        });
        return button;
    };
    // Taking a member function lets both worlds share one handler. The drawer is dismissed before
    // the switch, and the controller is looked up at the tap rather than when the bar is built.
    const auto switchTo = [](void (UIDisplayController::*display)(bool)) {
        return [display] {
            UIMoreButtons::Instance()->Dismiss();
            (UIDisplayController::Instance->*display)(false);
        };
    };
    const KitButton taco = world("taco", -64, "icons/taco").OnClick(switchTo(&UIDisplayController::DisplayTaco));
    const KitButton city = world("city", 0, "icons/shop").OnClick(switchTo(&UIDisplayController::DisplayCity));
    // The hut goes through Open::Hut instead of switchTo, so nothing in this handler's place here
    // dismisses the drawer.
    const KitButton hut = world("hut", 64, "icons/hut").OnClick(Open::Hut);
    shell.taco = Handle(taco);
    shell.city = Handle(city);
    shell.hut = Handle(hut);

    auto& buttons = bar.Add<ScreenButtonController>();
    buttons.m_ToTacoBtn = &taco.button;
    buttons.m_ToTacoBg = &taco.face;
    buttons.m_ToTacoIcon = taco.icon;
    buttons.m_ToCityBtn = &city.button;
    buttons.m_ToCityBg = &city.face;
    buttons.m_ToCityIcon = city.icon;
    buttons.m_ChozaBtn = &hut.button;
    buttons.m_ChozaBg = &hut.face;
    buttons.m_ChozaIcon = hut.icon;
    // The display controller receives the buttons only after all nine pointers are set.
    UIDisplayController::Instance->m_ScreenBtnCtrl = &buttons;

    // A lesson can shut the way to a world for a while; the hut stays shut until its own lesson opens it.
    const auto shut = [&buttons](ButtonState world) {
        // The flag is read anew at each call, so a lock that changes later is noticed without
        // building the buttons again.
        return [&buttons, world] { return buttons.m_BlockedBtnState[Index(world)]; };
    };
    SayWhenLocked(taco, Lock::Lesson, shut(ButtonState::Taco));
    SayWhenLocked(city, Lock::Lesson, shut(ButtonState::City));
    SayWhenLocked(hut, Lock::Hut, shut(ButtonState::Choza));
}

void BuildNavigationBar(Node& bottom, Shell& shell)
{
    // The bar's upper edge lies 1 below that of its parent. The buttons inside are placed from the
    // middle of the bar.
    Node& bar = bottom.AddChild("navigation",
                                {{0, -Band::NavigationBar / 2 - 1}, {Band::Width, Band::NavigationBar}, Anchor::Top});
    BuildWorldButtons(bar, shell);

    // The menu covers -152 to -104 and the taco button starts at -94; the store mirrors this on
    // the right. A wider button has only that gap of 10 to grow into.
    const KitButton menu =
        MakeButton(bar, "menu", {.at = {-128, 0}, .size = {48, 44}, .look = Look::Turquoise, .icon = "icons/menu"});
    menu.OnClick([] { UIMoreButtons::Instance()->OnBtnMenuClicked(); });
    shell.menu = Handle(menu);
    // The badge is kept in the shell so that code outside this function can reach it.
    shell.menuAlert = &MakeAlertBadge(menu.node);

    const KitButton store =
        MakeButton(bar, "store", {.at = {128, 0}, .size = {48, 44}, .look = Look::Premium, .icon = "icons/coin"});
    store.OnClick(Open::Store);
    UsableWhen(store.node,
               [&button = store.button] { return button.interactable && Open::IsReachable(OverlayID::Store); });
    shell.store = Handle(store);
}

void BuildCurrencyBar(Node& bottom, Shell& shell, ScoreDisplay& score)
{
    Node& bar =
        bottom.AddChild("currencies", {{0, Band::CurrencyBar / 2}, {Band::Width, Band::CurrencyBar}, Anchor::Bottom});
    auto& purple = bar.Add<UIPurpleManager>();
    // The whole bar is one button, and with sinks off it does not give way under the finger like
    // the others.
    shell.currencyBar = &MakeTappable(bar).OnClick([&purple] { purple.PurpleStateClick(); });
    shell.currencyBar->sinks = false;
    purple.m_PurpleAreaLine = &MakeSolid(bar, "band", Palette::DeepPurple);
    // The panel must exist before the amounts below, which are added to it. Made after the band,
    // it lies in front, and all three amounts can be hidden or moved together through it.
    purple.m_InfoPanel = &bar.AddChild("amounts", FillParent);
    purple.m_TextOffsetLS = 1;

    const auto amount = [&purple](std::string name, float x) {
        return &MakeStrong(*purple.m_InfoPanel, std::move(name), {}, {{x, 0}, {96, 22}}, 15, Palette::Cream);
    };
    score.m_LeftText = amount("coins", -100);
    score.m_CenterText = amount("medals", 0);
    score.m_RightText = amount("seeds", 100);
    // The same three labels serve two owners: the score display holds the labels themselves, and
    // this manager holds their nodes.
    purple.m_DragTPS = &score.m_LeftText->GetNode();
    purple.m_Bank = &score.m_CenterText->GetNode();
    purple.m_CityTPS = &score.m_RightText->GetNode();
}

// Sixteen gains and one tip are made in advance, each as a node with a text and an icon. They set
// off for the counters passed in, so both counters must exist before this is called.
void BuildFloatingAmounts(Node& bars, Node& tacoCounter, Node& coinCounter)
{
    Node& node = bars.AddChild("floating-amounts");
    const auto makeText = [&node](std::string name) {
        Node& text = node.AddChild(std::move(name));
        // The pivot on the left edge keeps the start of the text at -16 while longer amounts grow
        // to the right. The icon ends at -20, so the two do not collide.
        Label& amount =
            MakeTitle(text, "amount", {}, {.at = {-16, 0}, .pivot = {0, 0.5f}}, 26, Palette::Cream, Align::Left);
        amount.style.outline = 4;
        return TPSTextManager::TextView{&text, &amount, &MakePicture(text, "icon", "icons/taco", {{-37, 0}, {34, 34}})};
    };

    auto& amounts = node.Add<TPSTextManager>();
    for (int i = 0; i < FloatingAmounts; ++i)
        amounts.m_TextArray.push_back(makeText(fmt::format("gain-{}", i)));
    amounts.m_PiggyObject = makeText("tip");
    amounts.m_TacoSprite = Sprite("icons/taco");
    amounts.m_TacoDoubledSprite = Sprite(InlineIcon(InlineGraphID::TACODOUBLE));
    amounts.m_ChiliCoin = Sprite("icons/coin");
    // Tacos and tips head for the counter in the top bar, coins for the coin label in the bottom
    // bar.
    amounts.m_TargetLocation = amounts.m_TargetPiggybank = &tacoCounter;
    amounts.m_TargetChilicoin = &coinCounter;
    amounts.m_Delay = amounts.m_PiggyDelay = 0.15f;
    amounts.m_Duration = amounts.m_PiggyDuration = 0.8f;
    amounts.m_ColorsForText = {Palette::Cream, Color::White(), Color::Hex(0xfff09a)};
}

} // namespace

void BuildBars(Stage& stage, Shell& shell)
{
    const Pass pass = stage.NewPass("bars", Depth::Bars);
    Node& bars = stage.NewSheet(pass, "bars").node;
    shell.barsCamera = &pass.camera;
    shell.barsLayer = pass.layer;
    // The display comes first because both bars fill parts of it: the currency bar its three
    // labels, the top bar its digits and icon.
    auto& score = bars.Add<ScoreDisplay>();

    // The belt and the panel of further buttons slide out from behind the bottom bar, so they are made first.
    Node& behind = bars.AddChild("drawers", FillParent);
    Image& backing = MakePicture(bars, "bottom-bar", "shell/bottom-bar",
                                 {{0, Band::Bottom / 2}, {Band::Width, Band::Bottom}, Anchor::Bottom});
    // The backing takes touches itself, so a tap between two buttons stops at the bar.
    backing.takesTouches = true;
    // Belts and further buttons go into the node behind the bar, and the belts are given the bar
    // itself as well.
    BuildBelts(shell, behind, backing.GetNode());
    BuildMoreButtons(shell, behind);
    BuildNavigationBar(backing.GetNode(), shell);
    BuildCurrencyBar(backing.GetNode(), shell, score);

    Node& tacoCounter = BuildTopBar(bars, shell, score);
    // This comes last for two reasons: the coin label is set only by BuildCurrencyBar, and amounts
    // made after the bars float in front of them.
    BuildFloatingAmounts(bars, tacoCounter, score.m_LeftText->GetNode());
}

} // namespace zanto::scene
