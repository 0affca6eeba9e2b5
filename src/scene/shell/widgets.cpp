// Widgets that the shell lends to the features: tiles, counters, speech globes and mascots.
#include "core/effects/flashing_image.h"
#include "core/text/language_data.h"
#include "core/tweens/image_anim.h"
#include "economy/city/city_builder.h"
#include "economy/counters/globe_text_stats.h"
#include "economy/counters/globe_text_taco.h"
#include "economy/counters/screen_counter.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "tutorials/steps/tuto_choza.h"
#include "tutorials/steps/tuto_ingredients.h"
#include "tutorials/steps/tuto_relics.h"
#include "tutorials/tutorial_manager.h"

namespace zanto::scene {
namespace {

constexpr int GlobeLooks = 5; // the last is the guide's

// The body stands on the pointer and spreads mostly to one side of it.
void AddGlobeParts(SpeechGlobe& globe, bool spreadsRight, float textSize)
{
    // Builds the body, pointer and text that the tile, mascot and speech globes share. Callers add
    // what differs, such as line length, lifetime or further sprites.
    Node& node = globe.GetNode();
    const float side = spreadsRight ? 1 : -1;
    // The pivot is the lower corner on the pointer's side, moved 18 past the pointer. Spreading
    // right, the body starts at x -18 and grows to the right as its text gets longer; spreading
    // left mirrors this.
    const Place body{.at = {-18 * side, 0}, .pivot = {spreadsRight ? 0.0f : 1.0f, 0}};
    globe.m_GlobeBody = &node.AddChild("body", body).Add<Image>(Sprite("shell/globe-0"));
    globe.m_GlobePointer = &MakePicture(node, "pointer", "shell/pointer-0", {{0, -2}});
    globe.m_GlobePointer->flipX = !spreadsRight;
    globe.m_GlobeText = &MakeStrong(globe.m_GlobeBody->GetNode(), "text", {}, {}, textSize);
    globe.m_GlobeText->style.wrap = false;
    globe.m_TextBoxOffset = {};
    globe.m_BodyPadding = {20, 12};
    globe.minMaxTimePerCharacter = {0.018f, 0.035f};
    globe.globeTimeToAppear = 0.1f; // the body grows and shrinks empty: a pop, not a blank box
}

// The line for a tap on a shut tile. A lesson can shut one for a while too, as can a kitchen with no empty slot.
std::string WhatOpens(Lock lock)
{
    // Cases with a reason of their own return at once; those that break share the general line at
    // the end. The answer is worked out at each call, because progress in the lessons changes it.
    const TutorialManager& lessons = *TutorialManager::Instance;
    const auto say = [](std::string_view key) { return LanguageData::GetLanguage("Locks", key); };
    switch (lock) {
    case Lock::Ritual: return say("ritual");
    case Lock::Perks: return say("perks");
    case Lock::Hut:
        // Only part 0 gets the hut's own line. From later parts the case breaks and ends as
        // "lesson".
        if (lessons.m_TUTOChoza->GetCurTutoPart() == 0)
            return say("hut");
        break;
    case Lock::Lesson: break;
    case Lock::Pantry:
        // While buying is not yet possible, part 0 names what opens the pantry and a later part
        // points to the lesson. Once buying is possible, the tile is shut for another reason, and
        // the last line chooses it.
        if (!lessons.CanPurchaseIngredients())
            return say(lessons.m_TUTOIngredients->GetCurTutoPart() == 0 ? "pantry" : "lesson");
        break;
    case Lock::Relics:
        if (!lessons.RelicsDiscovered())
            return say(lessons.m_TUTORelics->GetCurTutoPart() == 0 ? "relics" : "lesson");
        // A running lesson comes before the relic check, so during one the answer is "lesson" even
        // if the selected restaurant already holds a relic.
        if (!lessons.IsLessonRunning()
            && CityBuilder::Instance->At(UIRestaurantEditManager::Instance->m_RestaurantSelected)
                   .HAS_RESTAURANT_RELIC())
            return say("relic_held");
        break;
    }
    // For example, Lock::Pantry with buying possible and no lesson running gives "no_slot"; the
    // same lock during a lesson gives "lesson".
    return say(lessons.IsLessonRunning() || lock == Lock::Hut || lock == Lock::Lesson ? "lesson" : "no_slot");
}

} // namespace

// Adds a lock badge, a touch catcher and a globe to a finished tile, then lets a check on every
// frame decide which of them show. The tile's icon must be set beforehand, because its pointer is
// copied here.
void SayWhenLocked(const KitButton& tile, Lock lock, std::function<bool()> locked)
{
    Image& badge = MakePicture(tile.node, "lock", "icons/lock", {{-2, -2}, {18, 18}, Anchor::TopRight});

    // Over the tile, so that a touch that the tile refuses finds it.
    Image& catcher = MakeBlocker(tile.node, "locked");
    Button& tap = MakeTappable(catcher.GetNode());

    // A tile with negative x speaks to the right and the others to the left, so the globe opens
    // towards the middle.
    const bool spreadsRight = tile.node.Position().x < 0;
    auto& globe =
        tile.node.AddChild("lock-globe", {{spreadsRight ? -8.0f : 8.0f, 4}, {}, Anchor::Top}).Add<GlobeTextStats>();
    // The text is set larger or smaller by the same factor that its node is scaled by, so the two
    // cancel and it is still drawn at size 13.
    AddGlobeParts(globe, spreadsRight, 13 / GlobeTextStats::DrawnScale);
    globe.m_GlobeText->GetNode().SetScale(GlobeTextStats::DrawnScale);
    globe.maxCharsPerLine = 24;
    globe.TTL = 4;

    // The search starts at the tile's parent, so a tap also silences the globes of neighbouring
    // tiles and one message shows at a time in the row. The text is chosen at the tap, not when
    // the tile is built.
    tap.OnClick([&globe, &row = *tile.node.Parent(), lock] {
        // Another tap says it again from the start.
        for (GlobeTextStats* any : row.GetAll<GlobeTextStats>())
            any->KillMessage();
        globe.MakeMessage(WhatOpens(lock));
    });
    // The panel's tiles wear a lock for an icon already.
    EveryFrame(tile.node,
               [&face = tile.face, &badge, &catcher, &globe, icon = tile.icon, lockIcon = Sprite("shell/locked"),
                locked = std::move(locked)] {
                   // A tile whose face is disabled never counts as shut, and `locked` is not
                   // called for it.
                   const bool shut = face.IsEnabled() && locked();
                   // The catcher is active only while the tile is shut; otherwise it would take
                   // the taps meant for the open tile.
                   catcher.GetNode().SetActive(shut);
                   badge.GetNode().SetActive(shut && !(icon && icon->sprite == lockIcon));
                   // If the tile opens while its globe is still speaking, the message is stopped,
                   // since it no longer holds.
                   if (!shut && globe.IS_LIVING())
                       globe.KillMessage();
               });
}

KitButton MakeTile(Node& parent, std::string name, std::string_view icon, const Caption& caption, Vec2 at, Vec2 size)
{
    KitButton tile = MakeButton(parent, std::move(name), {.at = at, .size = size, .look = Look::Turquoise});
    // The icon takes the height that the caption leaves. A tile 48 high gets an icon of 29, placed
    // 16.5 below the top edge.
    const float iconSize = size.y - 19;
    tile.icon = &MakePicture(tile.node, "icon", icon, {{0, -2 - iconSize / 2}, {iconSize, iconSize}, Anchor::Top});
    tile.label = &MakeTitle(tile.node, "label", caption, {{0, 11}, {size.x, 15}, Anchor::Bottom}, 11);
    tile.label->style.wrap = false;
    return tile;
}

// Turns the kit's references into the pointers that Shell keeps. The icon is passed on as it is,
// so it is null for a button without one.
Shell::IconButton Handle(const KitButton& button)
{
    return {&button.node, &button.button, button.icon};
}

ScreenCounter& MakeScreenCounter(Node& parent, std::string name, std::string_view icon, const Place& place)
{
    Node& node = parent.AddChild(std::move(name), place);
    auto& counter = node.Add<ScreenCounter>();
    counter.m_ButtonSize = {44, 44};
    counter.m_HolderSize = {84, 30};
    // The three sprites follow the order button, running, cooldown, and the counter picks from
    // them by position.
    counter.m_HolderStates = {Sprite("shell/counter-button"), Sprite("shell/counter-running"),
                              Sprite("shell/counter-cooldown")};
    counter.m_SubHolderStates.fill(Sprite("shell/counter-window"));
    counter.m_CooldownTextColor = Color::Hex(0xd9c8ee);

    // Backing image and button share the counter's own node, so the whole holder is the touch
    // target, while window, icon and figure are children of it.
    counter.m_Holder = &node.Add<Image>();
    counter.m_Button = &MakeTappable(node);
    counter.m_SubHolder = &node.AddChild("window", {{0, 1}, {-8, -9}, Anchor::Fill}).Add<Image>();
    counter.m_ButtonIcon = &MakePicture(node, "icon", icon, {{0, 1.5f}, {30, 30}});
    counter.m_Counter = &MakeStrong(node, "value", {}, {{0, 1}, {74, 20}}, 14, Palette::Cream);
    counter.m_Counter->style.wrap = false;
    Pulse(counter.m_ButtonIcon->GetNode(), 0.1f);
    // Comes last, when all the parts above have been assigned.
    counter.Show(false, InlineGraphID::COUNTDOWN);
    return counter;
}

GlobeTextTaco& MakeSpeechGlobe(Node& parent, std::string name, Vec2 at, bool spreadsRight)
{
    // The outer node keeps the name and the position; the globe sits on a child of it, so moving
    // the globe's own node leaves the anchor point alone.
    auto& globe = parent.AddChild(std::move(name), {at}).AddChild("globe").Add<GlobeTextTaco>();
    AddGlobeParts(globe, spreadsRight, 13);
    // Body, pointer and colour lists all have GlobeLooks entries, so one look number fits all
    // three. AddGlobeParts has already put look 0 on the images.
    globe.spritesBody = Sprites("shell/globe", GlobeLooks);
    globe.spritesPointer = Sprites("shell/pointer", GlobeLooks);
    globe.m_Colors.assign(GlobeLooks, Palette::Plum);
    globe.charWidth = 6;
    globe.charHeight = 18;
    return globe;
}

Mascot MakeMascot(Node& parent, const std::string& name, float scale, SFXGroups sound)
{
    // Both sequences below index into these six frames: the first uses 0 to 3, the second 4 and 5
    // with rests on 0. A mascot's art must supply all six.
    const std::vector<Sprite> frames = Sprites("mascots/" + name, 6);
    const auto sequence = [&frames](std::initializer_list<int> order, float seconds) {
        std::vector<Sprite> sprites;
        for (const int frame : order)
            sprites.push_back(frames[frame]);
        return ImageAnim::Frames(sprites, seconds);
    };

    // The pivot is the middle of the feet, so x includes half the scaled width. At scale 0.72 the
    // mascot stands at x 39.92 and its globe at about x 84.4, y 26.5.
    const Vec2 at{14 + 36 * scale, 2};
    Image& image =
        MakePicture(parent, name, frames.front(), {.at = at, .anchor = Anchor::BottomLeft, .pivot = {0.5f, 0}});
    Node& node = image.GetNode();
    node.SetScale(scale);
    ImageAnim& animation = AddFlipbook(image,
                                       {sequence({0, 1, 0, 2, 0, 3, 0, 2, 0, 3, 0, 0, 0, 1, 0}, 0.2f),
                                        sequence({4, 5, 4, 0, 4, 5, 4, 5, 0, 4, 5, 0}, 0.13f)});

    // The globe is a sibling of the picture and not its child, so the mascot's scale moves it but
    // does not shrink its text.
    auto& globe = parent.AddChild(name + "-globe", {at + Vec2{20 + 34 * scale, 34 * scale}, {}, Anchor::BottomLeft})
                      .Add<GlobeTextStats>();
    AddGlobeParts(globe, true, 13 / GlobeTextStats::DrawnScale);
    globe.m_GlobeText->GetNode().SetScale(GlobeTextStats::DrawnScale);
    globe.maxCharsPerLine = 26;
    return {MakeTappable(node, sound), image, animation, globe};
}

FlashingImage& MakeAlertBadge(Node& button)
{
    // The component sits on the button rather than on the mark, because the mark is switched off
    // whenever nothing flashes.
    auto& alert = button.Add<FlashingImage>();
    alert.m_Img = &MakePicture(button, "alert", "icons/alert", {{-5, -4}, {20, 20}, Anchor::TopRight});
    alert.m_FlashTo = Color::Hex(0xffd9a0);
    alert.m_flashInterval = 0.35f;
    Pulse(alert.m_Img->GetNode(), 0.2f, 0.7f);
    EveryFrame(button, [&alert] { alert.m_Img->GetNode().SetActive(alert.m_isFlashing); });
    return alert;
}

} // namespace zanto::scene
