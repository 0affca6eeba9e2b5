// The statistics overlay and its two tabs.
#include "core/shared/sprite_resources.h"
#include "core/text/language_data.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "ui/screens/stats_message_controller.h"
#include "ui/screens/ui_stats_manager.h"
#include "ui/screens/ui_stats_overlay_manager.h"

namespace zanto::scene {
namespace {

using enum UIStatsManager::Row;

constexpr float TacoCamRoom = 64; // below the last card, where the taco cam stands and speaks
// The page under the tabs is shortened by this much, so tabs and page must change together.
constexpr float TabsHeight = 44;
constexpr float CardWidth = 300;
constexpr float RowHeight = 26;
constexpr float HeadingRoom = 14; // the part of a heading's plaque that stands above its card

// The rows under each heading.
const std::array<std::vector<UIStatsManager::Row>, UIStatsManager::HeaderCount> Sections{{
    {ChilicoinsFoundThisDay, TimeToNextDay},
    {CityTPS, SunTortillaTPS, MaxBonusSalsa, LeveledChefsSinceReset, PrestigeLevels},
    {TimePlayedThisReset, TacosThisReset, SunTortillaSwipes, IngredientsUsed, DropsCollectedThisReset},
    {PinatasOpened, SuperPinatasOpened, LuckyChanceTriggered, ZantaSuertesDone, QuestCompleted},
    {TotalPlayedTime, TacosSinceAlways, SwipesSinceAlways, IngrUsedSinceAlways, DropsCollectedSinceAlways},
    {GameResets, CosmicSeedsSinceAlways, RelicUnlocked, PerksUnlocked},
}};

// Adds a section's card `depth` below the top of the content, and answers the depth at which it ends.
float AddSection(Node& content, UIStatsManager& stats, int section, float depth)
{
    // One look per section, picked by the same index as Sections, so a section added there needs a
    // look here too.
    static constexpr std::array looks{Look::Premium, Look::Turquoise, Look::Orange, Look::Violet, Look::Go, Look::Blue};
    const auto& rows = Sections[section];
    // 30 for the space under the heading plus 26 for each row: a section of two rows is 82 high,
    // one of five rows 160.
    const float height = 30 + rows.size() * RowHeight;
    // Depth counts downwards while y counts upwards, hence the minus signs. The pivot is the
    // card's top edge, so at depth 2 the card starts at y -16 and its heading fills the gap above.
    const Place place{{0, -depth - HeadingRoom}, {CardWidth, height}, Anchor::Top, {0.5f, 1}};
    Node& card = MakeSurface(content, fmt::format("section-{}", section), Surface::Card, place).GetNode();
    stats.m_Headers[section] =
        &MakePlaque(card, "heading", {}, {{0, -1}, {210, 28}, Anchor::Top}, looks[section]).label;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Place line{{0, -32 - i * RowHeight}, {CardWidth - 16, RowHeight}, Anchor::Top};
        const std::string name = fmt::format("row-{}", i);
        // Even rows sit on a well and odd rows on a bare node, which stripes the card.
        Node& row = i % 2 == 0 ? MakeSurface(card, name, Surface::Well, line).GetNode() : card.AddChild(name, line);
        // Labels are stored under the Row value and not under their place in the list, so
        // reordering Sections moves a line on the screen but leaves its slot in m_Rows alone.
        stats.m_Rows[rows[i]] = {
            &MakeText(row, "name", {}, {{97, 0}, {178, RowHeight}, Anchor::Left}, 13, Palette::Plum, Align::Left),
            &MakeStrong(row, "value", {}, {{-53, 0}, {92, RowHeight}, Anchor::Right}, 14, Palette::Plum, Align::Right)};
    }
    // This has to follow the loop above: the wells of the rows are among the images collected
    // here.
    if (section >= UIStatsManager::FirstAllTimeHeader)
        std::ranges::copy(card.GetAll<Image>(), std::back_inserter(stats.m_AfterResetTextHolders));
    // The next card starts here, 6 further down. A section of two rows begun at depth 2 answers 2
    // + 14 + 82 + 6 = 104.
    return depth + HeadingRoom + height + 6;
}

// The taco cam films from the end of the page, so that the figures have the whole sheet.
void BuildTacoCam(Node& content, StatsMessageController& talk)
{
    // The mascot is anchored to the bottom left of the scrolling content, so it lands in the strip
    // that TacoCamRoom adds and follows that edge when the content changes size.
    const Mascot cam = MakeMascot(content, "taco-cam", 0.72f, SFXGroups::TacocamClick);
    talk.m_TacoCamAnim = &cam.animation;
    talk.m_TacocamMessage = &cam.globe;
    // The handler reaches the animation through the controller, because `cam` is a local that is
    // gone by the time of a click. Whether a message was made decides between the speaking and the
    // idle animation.
    cam.button.OnClick(
        [&talk] { talk.m_TacoCamAnim->Play(talk.MakeTacoCamMessage() ? talk.SpeakAnim : talk.IdleAnim); });
}

// Builds the statistics tab and hands its parts to a UIStatsManager placed on the sheet's own
// node. The sheet starts hidden, with drawing and touches both off.
void BuildStatsPage(Node& page, StatsMessageController& talk)
{
    const Sheet fixed = MakeSheet(page, "statistics").SetVisible(false);
    const List list = MakeList(fixed.node, "list", FillParent);
    Node& content = list.content.AddChild("sections");

    auto& stats = fixed.node.Add<UIStatsManager>();
    float depth = 2;
    for (int section = 0; section < UIStatsManager::HeaderCount; ++section) {
        // Taken before the first all-time section is added, so it is the size of a page that ends
        // with the sections before it, taco cam included.
        if (section == UIStatsManager::FirstAllTimeHeader)
            stats.m_SmallSize = {CardWidth, depth + TacoCamRoom};
        depth = AddSection(content, stats, section, depth);
    }
    // The full size, with all sections. The six lists above end at depth 978, which makes the
    // content 1042 high.
    content.SetSize({CardWidth, depth + TacoCamRoom});

    stats.m_StaticCanvas = &fixed.canvas;
    stats.m_StaticGraphRay = &fixed.raycaster;
    // The scrolling content gets a canvas of its own, separate from the sheet's, and the manager
    // holds both.
    stats.m_SliderCanvas = &content.Add<Canvas>();
    stats.m_SliderMovilCanvasRect = &content;
    stats.m_Scroll = &list.view;
    BuildTacoCam(content, talk);
}

void BuildTabs(const Overlay& overlay, UIStatsOverlayManager& frame)
{
    // The name serves twice, as the node's name and as the caption's key under "Tiles", so
    // renaming a tab also changes the text it looks up.
    const auto tab = [&overlay](const char* name, float x) {
        return MakeButton(
            overlay.body, name,
            {.at = {x, -20}, .size = {124, 38}, .anchor = Anchor::Top, .label = {"Tiles", name}, .textSize = 15});
    };
    const KitButton stats = tab("statistics", -88).OnClick([&frame] { frame.StatsButtonClick(); });
    const KitButton achievements = tab("achievements", 40).OnClick([&frame] { frame.AchievementButtonClick(); });
    // The button handles are captured by value because the locals end with this function, while
    // the widgets they refer to stay in the scene. The open tab wears Improve and the other
    // Violet, and the title reuses the captions' keys.
    frame.OnTabChanged.Add(&frame, [stats, achievements, title = overlay.title](bool onStats) {
        stats.face.sprite = ButtonSprite(onStats ? Look::Improve : Look::Violet);
        achievements.face.sprite = ButtonSprite(onStats ? Look::Violet : Look::Improve);
        title->SetText(LanguageData::GetLanguage("Tiles", onStats ? "statistics" : "achievements"));
    });

    SpriteResources::Instance->m_LeaderboardsBtn = Sprite("shell/podium");
    SpriteResources::Instance->m_AchievementsBtn = Sprite("icons/trophy");
    const KitButton services = MakeButton(
        overlay.body, "game-services",
        {.at = {128, -20}, .size = {44, 38}, .anchor = Anchor::Top, .look = Look::Blue, .icon = "icons/trophy"});
    services.OnClick([&frame] { frame.GameServicesClick(); });
    // The button's own `interactable` flag is the source here; this only makes the node follow it.
    UsableWhen(services.node, [&button = services.button] { return button.interactable; });
    frame.m_GameServicesBtn = &services.button;
    frame.m_GameServicesIcon = services.icon;
}

} // namespace

void BuildStatsScreen(Stage& stage)
{
    const Overlay overlay = MakeOverlay(stage, "stats", {.id = OverlayID::Stats, .titled = true});
    auto& frame = overlay.panel.Add<UIStatsOverlayManager>();
    frame.m_Camera = &overlay.camera;
    frame.m_CameraAnimController = &overlay.slider;
    frame.m_StaticCanvas = &overlay.sheet.canvas;
    frame.m_StaticGraphRay = &overlay.sheet.raycaster;
    // The controller has to exist before the page is built, since BuildStatsPage fills in its
    // animation and globe.
    frame.m_StatsMessageController = &overlay.panel.Add<StatsMessageController>();

    // Fills the body except for the top 44: the size shrinks by 44 and the centre moves down by
    // 22, so the bottom edge stays put. Statistics and achievements both go into this page.
    Node& page = overlay.body.AddChild("page", {{0, -TabsHeight / 2}, {0, -TabsHeight}, Anchor::Fill});
    BuildStatsPage(page, *frame.m_StatsMessageController);
    BuildAchievements(stage, page);
    BuildTabs(overlay, frame);
}

} // namespace zanto::scene
