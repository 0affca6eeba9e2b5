// The free tapper with its offer, and the auto tapper.
#include "core/shared/sprite_resources.h"
#include "economy/counters/screen_counter.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper.h"
#include "economy/tappers/free_taco_tapper_popup.h"
#include "economy/visitors/popup_person.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/popup_parts.h"
#include "scene/shell/shell.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

constexpr int Levels = 4;

// The auto tapper takes the free one's place once it is owned.
constexpr Place TapperPlace{{-6, -118}, {}, Anchor::TopRight, {1, 0.5f}};
// 34 below TapperPlace, so that the time left can stand under the button instead of on top of it.
constexpr Place RunningPlace{{-6, -152}, {}, Anchor::TopRight, {1, 0.5f}};

// A passer-by, or someone in a costume, cheers the offer on.
void BuildOnlooker(Node& frame, bool costumed, Button& opener, Button& closer)
{
    // The costumed one stands at 92 on the right and is mirrored, the other at -92 on the left, so
    // the two flank the offer.
    Image& image = frame.AddChild("onlooker", {{costumed ? 92.0f : -92.0f, 74}}).Add<Image>();
    image.flipX = costumed;
    image.GetNode().SetScale(0.66f);

    auto& person = image.GetNode().Add<PopupPerson>();
    person.m_Img = &image;
    person.m_Botarga = costumed;
    // The onlooker follows two buttons, not the pop-up itself: a click on the counter wakes him
    // and a click on the close button ends him. Another way to open or shut the offer would need
    // these calls as well.
    opener.OnClick([&person] { person.ActivatePerson(); });
    closer.OnClick([&person] { person.TerminatePerson(); });
}

// `opener` is the counter's button and has to exist before the offer, because the onlookers hook
// on to it.
FreeTacoTapperPopup& BuildOffer(Stage& stage, Button& opener)
{
    const Popup popup = MakePopup(stage, "tapper-offer", {.size = PopUpSize::px630, .titled = true});
    auto& offer = popup.node.Add<FreeTacoTapperPopup>();
    offer.m_CanvasFreeTacoTapperPopup = &popup.canvas;
    offer.m_RayCaster = &popup.raycaster;
    // The header is found through the title's parent, so the pop-up has to be made with `titled`.
    offer.m_EventHeader = popup.title->GetNode().Parent()->Get<Image>();
    offer.m_EventTitle = popup.title;

    const Showcase showcase = MakeShowcase(popup.node, {0, 84});
    offer.m_EventIcon = &showcase.picture;
    offer.m_PrizeParticles = &showcase.sparks;
    offer.m_PrizeAnimator = &AddPopIn(popup.node, {&showcase.picture});
    // The two texts overlap, one box for two lines and one for three. With a centred pivot both
    // begin at 18: -4 + 22 and -16 + 34.
    offer.m_EventDescription2Lines = &MakeText(popup.node, "short-text", {}, {{0, -4}, {236, 44}}, 16);
    offer.m_EventDescription3Lines = &MakeText(popup.node, "text", {}, {{0, -16}, {236, 68}}, 16);

    const TwoLineButton watch = MakeTwoLineButton(
        popup.node, "watch", {.at = {0, -82}, .size = {170, 48}, .icon = "icons/video", .labelled = true});
    watch.button.OnClick([&offer] { offer.FreeButton(); });
    offer.m_VideoAddButton = &watch.button.button;
    offer.m_WatchContent = watch.button.label;
    offer.m_NotHeader = &watch.header;
    offer.m_NotContent = &watch.content;

    const KitButton close =
        MakeButton(popup.node, "close", {.at = {0, -134}, .size = {120, 38}, .look = Look::Violet, .labelled = true});
    close.OnClick([&offer] { offer.ClosePopup(); });
    offer.m_CancelButton = &close.button;
    close.button.isWayOut = true;
    offer.m_CancelContent = close.label;
    // Runs after the close button is made, as each onlooker adds his own click handler to it
    // beside ClosePopup.
    for (const bool costumed : {false, true})
        BuildOnlooker(popup.node, costumed, opener, close.button);
    return offer;
}

void BuildFreeTapper(Stage& stage, Node& parent)
{
    auto& tapper = stage.Manager<FreeTacoTapper>("free-tapper");
    const Table balance = Balance("taco").Sub("free_tapper");
    ReadInto(tapper.m_FreeTacoTapperTime, balance, "active", Positive);
    ReadInto(tapper.m_CooldownFree, balance, "cooldown", Positive);

    ScreenCounter& counter = MakeScreenCounter(parent, "free-tapper", "treats/tapper-0", TapperPlace);
    counter.m_Button->OnClick([&tapper] { tapper.OnClick(); });
    tapper.m_FreeTacoTapperScreenCounter = &counter;
    tapper.m_FreeTacoTapperIcon = counter.m_ButtonIcon;
    tapper.m_IconSize = {44, 33};
    tapper.m_TacoTapperScreenCounter = &MakeScreenCounter(parent, "tapper-time", "treats/tapper-0", RunningPlace);

    // The hourglass alone does not say what it counts down to. While the tapper runs its own counter says so.
    Label& caption = MakeTitle(counter.GetNode(), "caption", {"FreeTacoTapper", "next"},
                               {{-5, -2}, {130, 14}, Anchor::BottomRight, {1, 1}}, 11, Palette::Cream, Align::Right);
    caption.style.wrap = false;
    // The state is polled each frame, so no change of state has to be reported here. `holder` is
    // bound once, now: m_Holder must be set already, and a later change of that pointer would go
    // unseen.
    EveryFrame(counter.GetNode(), [&caption, &tapper, &holder = *counter.m_Holder] {
        caption.SetEnabled(holder.IsEnabled() && tapper.m_FreeTacoTapperCurState == FreeTacoTapperState::COOLDOWN);
    });
    tapper.m_Popup = &BuildOffer(stage, *counter.m_Button);
}

// It shares TapperPlace with the free tapper's counter, so only one of the two can be on show at a
// time without covering the other.
void BuildAutoTapper(Stage& stage, Node& parent)
{
    auto& tapper = stage.Manager<AutoTapper>("auto-tapper");
    const Table balance = Balance("taco").Sub("auto_tapper");
    tapper.m_MaxActiveTicks = balance.Int("active", Positive);
    tapper.m_MaxCooldownTicks = balance.Int("cooldown", Positive);
    tapper.m_TapsPerSecond = balance.Float("rolls_per_tick", Positive);

    tapper.m_Counter = &MakeScreenCounter(parent, "auto-tapper", InlineIcon(InlineGraphID::TAPPER_4), TapperPlace);
    tapper.m_Counter->m_Button->OnClick([&tapper] { tapper.OnClick(); });
}

} // namespace

void BuildTappers(Stage& stage, const TacoScreen& screen)
{
    // Levels says how many pictures to load, so a further level needs a picture and a higher
    // count.
    SpriteResources::Instance->m_TacoTapperSprites = Sprites("treats/tapper", Levels);
    BuildFreeTapper(stage, screen.widgets);
    BuildAutoTapper(stage, screen.widgets);
}

} // namespace zanto::scene
