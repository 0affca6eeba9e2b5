// The options overlay.
#include "core/audio/audio_manager.h"
#include "core/text/ui_font_changer_subscriptor.h"
#include "core/tweens/image_anim.h"
#include "economy/counters/globe_text_stats.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "ui/popups/language_change_popup.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/stats_message_controller.h"
#include "ui/screens/ui_options_manager.h"
#include "ui/screens/ui_stats_overlay_manager.h"
#include "ui/widgets/ui_toggle_button.h"

namespace zanto::scene {
namespace {

// Sets the width of the cards and of the service row. The contents are placed by hand against it:
// two 138-wide switches centred 75 either side of the middle end 8 short of the card's edges, and
// so does a 288-wide switch.
constexpr float CardWidth = 304;
// The strip at the bottom of the body that the list leaves to the version text and the cactus.
constexpr float FooterHeight = 56;

// Holds references, so the address of a member is the address of the widget itself. The builders
// below can hand such addresses to the managers although the Switch is a local that is gone when
// they return.
struct Switch {
    Button& button;
    UIToggleButton& toggle;
    Image& icon;
    Label& label;
};

// An icon, a caption and the switch itself; the whole row can be tapped.
Switch MakeSwitch(Node& card, std::string name, std::string_view icon, const Caption& caption, const Place& place)
{
    // The row may have any width: the label fills it less 76 and sits 9 left of the middle, which
    // keeps 29 free on the left for the icon and 47 on the right for the switch. A row of 138 thus
    // has 62 for its caption, one of 288 has 212.
    Node& row = card.AddChild(std::move(name), place);
    auto& toggle = row.Add<UIToggleButton>();
    toggle.m_OnSprite = Sprite("shell/switch-on");
    toggle.m_OffSprite = Sprite("shell/switch-off");
    toggle.m_Image = &MakePicture(row, "switch", toggle.m_OffSprite, {{-23, 0}, {}, Anchor::Right});
    return {MakeTappable(row), toggle, MakePicture(row, "icon", icon, {{13, 0}, {24, 24}, Anchor::Left}),
            MakeText(row, "label", caption, {{-9, 0}, {-76, 0}, Anchor::Fill}, 14, Palette::Plum, Align::Left)};
}

Image& MakeCard(Node& list, std::string name, float height)
{
    return MakeSurface(list, std::move(name), Surface::Card, {{}, {CardWidth, height}});
}

Label& MakeHeading(Node& card, const Caption& caption)
{
    return MakeStrong(card, "heading", caption, {{0, -13}, {CardWidth - 24, 18}, Anchor::Top}, 13, Palette::Cinnamon);
}

void BuildAudioCard(Node& list)
{
    Node& card = MakeCard(list, "audio", 46).GetNode();
    const Switch music = MakeSwitch(card, "music", "icons/music", {"Options", "music"}, {{-75, 2}, {138, 36}});
    const Switch sounds = MakeSwitch(card, "sounds", "icons/sound", {"Options", "sounds"}, {{75, 2}, {138, 36}});
    // The handlers look the manager up when tapped, but the assignments below go through its
    // Instance at once, so it has to exist before this screen is built.
    music.button.OnClick([] { AudioManager::Instance->MusicButtonPressed(); });
    sounds.button.OnClick([] { AudioManager::Instance->SFXButtonPressed(); });
    AudioManager::Instance->m_MusicButton = &music.toggle;
    AudioManager::Instance->m_SoundsButton = &sounds.toggle;
}

void BuildLanguageCard(Node& list)
{
    // The array's length comes from the enum's MAX: an entry too many does not compile, but one
    // too few leaves a zeroed entry whose names are null.
    struct Language {
        GameLanguages id;
        const char* name;
        const char* ownName;
    };
    // By button number.
    static constexpr std::array<Language, Index(GameLanguages::MAX)> languages{{
        {GameLanguages::EN, "en", "English"},
        {GameLanguages::ES, "es", "Español"},
        {GameLanguages::FR, "fr", "Français"},
        {GameLanguages::PT, "pt", "Português"},
        {GameLanguages::PTBR, "pt-br", "Port. (BR)"},
        {GameLanguages::DE, "de", "Deutsch"},
        {GameLanguages::IT, "it", "Italiano"},
        {GameLanguages::KO, "ko", "한국어"},
        {GameLanguages::JA, "ja", "日本語"},
        {GameLanguages::ZH_CN, "zh-cn", "简体中文"},
        {GameLanguages::ZH_TW, "zh-tw", "繁體中文"},
    }};
    constexpr int columns = 4;

    Node& card = MakeCard(list, "languages", 134).GetNode();
    MakeHeading(card, {"Options", "language"});
    std::vector<Button*>& buttons = PopUpManager::Instance->m_LangChangePP->m_Buttons;
    // The slots are filled by index further down, so the vector must have its full length first.
    buttons.resize(languages.size());
    for (int number = 0; number < std::ssize(languages); ++number) {
        const Language& language = languages[number];
        const int row = number / columns;
        // The last row may be short and is centred by its own count. Eleven languages in four
        // columns make rows of 4, 4 and 3: for number 8, row is 2 and inRow is min(4, 11 - 8) = 3.
        const int inRow = std::min<int>(columns, languages.size() - row * columns);
        // Columns are 72 apart and rows 34, which leaves 2 between buttons of 70 by 32. Number 5
        // is the second of a full row: (1 - 1.5) * 72 = -36 across and -40 - 34 = -74 down. Number
        // 8 opens the short row at -72, -108.
        const Vec2 at{(number % columns - (inRow - 1) / 2.0f) * 72, -40.0f - row * 34};
        const KitButton button = MakeButton(card, language.name,
                                            {.at = at,
                                             .size = {70, 32},
                                             .anchor = Anchor::Top,
                                             .look = Look::Violet,
                                             .label = Caption::Literal(language.ownName),
                                             .textSize = 14});
        // The pop-up is told the place in the list, not the language's id. The number is captured
        // by value because the loop variable is gone by the time of a tap.
        button.OnClick([number] { PopUpManager::Instance->DisplayChangeLanguagePopup(number); });
        // Each name is written in its own language, so the label gets that language for its font,
        // whatever the game is set to.
        button.label->GetNode().Add<UIFontChangerSubscriptor>().m_OwnLanguage = ToFontLanguage(language.id);
        // The copied KitButton still refers to the same widgets. The sprite for a button that
        // can't be pressed is looked up once, when the lambda is made, and not in every frame.
        EveryFrame(button.node, [button, inUse = ButtonSprite(Look::Improve)] {
            if (!button.button.interactable)
                button.face.sprite = inUse;
        });
        // Filed under the id, while the tap passes the place in the list; the two agree only as
        // long as the list keeps the enum's order.
        buttons[Index(language.id)] = &button.button;
    }
}

// The heading and both captions start empty; the manager gets pointers to these labels, along with
// the card, so that it can fill them in.
void BuildNotificationCard(Node& list, UIOptionsManager& options)
{
    options.m_NotificationBelt = &MakeCard(list, "notifications", 92);
    Node& card = options.m_NotificationBelt->GetNode();
    options.m_NotificationLabel = &MakeHeading(card, {});

    // The order counts: element 0 is the first notification and element 1 the last, in the
    // handlers as well as in the manager's four arrays. The rows lie 32 apart, which is their
    // height, so they touch without overlapping.
    const std::array switches{MakeSwitch(card, "first", "icons/bell", {}, {{0, -37}, {288, 32}, Anchor::Top}),
                              MakeSwitch(card, "last", "icons/sleep", {}, {{0, -69}, {288, 32}, Anchor::Top})};
    switches[0].button.OnClick([&options] { options.FirstNotifClick(); });
    switches[1].button.OnClick([&options] { options.LastNotifClick(); });
    for (std::size_t i = 0; i < switches.size(); ++i) {
        options.m_NotificationBtns[i] = &switches[i].button;
        options.m_NotificationIcons[i] = &switches[i].icon;
        options.m_ToggleBtns[i] = &switches[i].toggle;
        options.m_NotificationDescriptions[i] = &switches[i].label;
    }
}

void BuildServiceButtons(Node& list, UIOptionsManager& options)
{
    Node& row = list.AddChild("services", {{}, {CardWidth, 42}});
    // The name is both the node's name and the key of the caption among the "Options" texts, so
    // renaming a button needs a text under the new key. Two buttons of 150 at -77 and 77 fill the
    // row with a gap of 4.
    const auto button = [&row](const char* name, float x, std::string icon, Look look) {
        return MakeButton(row, name,
                          {.at = {x, 0},
                           .size = {150, 40},
                           .look = look,
                           .icon = std::move(icon),
                           .label = {"Options", name},
                           .textSize = 14});
    };
    button("cloud", -77, "icons/cloud", Look::Blue).OnClick([&options] { options.CloudSaveClick(); });
    button("links", 77, "icons/link", Look::Turquoise).OnClick([] {
        PopUpManager::Instance->DisplayExternalLinkPopup();
    });
}

void BuildFooter(Node& body, UIOptionsManager& options)
{
    options.m_TxtVersion = &MakeText(body, "version", {}, {{-90, 9}, {160, 14}, Anchor::BottomRight}, 10,
                                     Palette::Cream.WithAlpha(0.6f), Align::Right);
    options.m_Version = ZANTO_VERSION;

    // Both pointers are followed right here, so the statistics manager and its message controller
    // must be in place; BuildShell builds the statistics screen before this one.
    StatsMessageController& talk = *UIStatsOverlayManager::Instance->m_StatsMessageController;
    // The cactus grows into the room that a long screen leaves.
    const float scale = Lerp(0.68f, 1.3f, (Screen::Size().y - Screen::ReferenceSize.y) / 100);
    // A screen 50 units higher than the reference gives a scale of 0.99, halfway between 0.68 and
    // 1.3; one 100 higher gives 1.3.
    const Mascot cactus = MakeMascot(body, "cactus", scale, SFXGroups::CactusClick);
    // The cactus has the width of the screen beside it: it speaks in long lines, and so in few, which keep its globe
    // clear of the buttons above it.
    cactus.globe.maxCharsPerLine = 34;
    // The statistics' message controller speaks through this cactus: from here on its animation
    // and globe are the ones of this screen.
    talk.m_CactusAnim = &cactus.animation;
    talk.m_CactusMessage = &cactus.globe;
    // The message is made first, and its result picks the clip: the cactus speaks if there is one
    // and idles if not.
    cactus.button.OnClick(
        [&talk] { talk.m_CactusAnim->Play(talk.MakeCactusMessage() ? talk.SpeakAnim : talk.IdleAnim); });
    options.m_CactusBtn = &cactus.button;
    options.m_CactusImage = &cactus.image;
}

} // namespace

// Needs the overlay machine and the pop-up manager with its language pop-up, since MakeOverlay and
// the language card use them at once. The cards go into the list in the order of the calls; the
// footer goes on the body, outside the list, and so does not scroll.
void BuildOptionsScreen(Stage& stage)
{
    const Overlay overlay = MakeOverlay(stage, "options", {.id = OverlayID::Options, .title = {"Options", "title"}});
    auto& options = overlay.panel.Add<UIOptionsManager>();
    options.m_OverlayCanvas = &overlay.sheet.canvas;
    options.m_GraphRay = &overlay.sheet.raycaster;

    // Taking 56 off the height and moving the middle up by 28 leaves the top edge where it was and
    // raises the bottom one by the whole footer.
    const List list = MakeList(overlay.body, "cards", {{0, FooterHeight / 2}, {0, -FooterHeight}, Anchor::Fill}, 4);
    BuildAudioCard(list.content);
    BuildLanguageCard(list.content);
    BuildNotificationCard(list.content, options);
    BuildServiceButtons(list.content, options);
    BuildFooter(overlay.body, options);
}

} // namespace zanto::scene
