// The achievements, their balance and their page of the statistics overlay.
#include "core/shared/sprite_resources.h"
#include "progression/achievements/achievement_caller.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/ui_achievement_manager.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"

namespace zanto::scene {
namespace {

// The count rests on NO_INGREDIENTS being the highest value. It sizes the grid, the manager's list
// and the set of emblems, so a new type with a higher value has to take its place here.
constexpr int AchievementCount = Index(AchievementType::NO_INGREDIENTS) + 1;
constexpr int LevelBadges = AchievementBase::MostLevels + 1; // the last one stands for "complete"
constexpr float HeaderHeight = 30;
constexpr float InfoHeight = 96;

// The ids below RESTSIZE are restaurants and share one table; the others each read a table named
// after their enum value. The goals come first, because the number of levels follows from them.
void ReadBalance(AchievementBase& achievement, int id)
{
    const bool ofRestaurant = id < TacoBase::RESTSIZE;
    const Table table =
        Balance("achievements").Sub(ofRestaurant ? "restaurant_levels" : EnumName(static_cast<AchievementType>(id)));
    achievement.m_AchievementID = achievement.m_VisualID = id;
    achievement.m_AmountForCompletion = table.Doubles("goals");
    if (achievement.LevelCount() < 1 || achievement.LevelCount() > AchievementBase::MostLevels
        || !std::ranges::is_sorted(achievement.m_AmountForCompletion))
        table.Reject("goals", "must be one to nine rising amounts");
    // The level count is passed along so that the medals match the goals, one reward for each
    // level.
    achievement.m_StarMedals = table.Ints("medals", achievement.LevelCount(), Positive);
    // -1 stands for an achievement without an inline icon.
    achievement.m_InlineGraph = table.Has("icon") ? Index(ReadNamed<InlineGraphID>(table, "icon")) : -1;
    achievement.m_IsSecret = table.Has("secret") && table.Bool("secret");
    if (ofRestaurant) {
        // The restaurants share their base rewards, and this sets them apart. The division drops
        // the remainder: with bonus_every at 10, ids 0 to 9 gain nothing and id 25 gains 2 medals
        // at each level.
        for (int& medals : achievement.m_StarMedals)
            medals += id / table.Int("bonus_every", Positive);
    }
}

ParticleSettings MedalBurst()
{
    return {.sprites = {Sprite("icons/medal"), Sprite("icons/star")},
            .burst = 12,
            .life = {0.5f, 0.8f},
            .size = {12, 20},
            .speed = {70, 150},
            .direction = {30, 150},
            .spin = {-240, 240},
            .gravity = {0, -320}};
}

// The parts are made from back to front: selection, socket, emblem, level badge, medals. The
// selection starts switched off.
AchievementBase& MakeEntry(Node& grid, int id, Vec2 at)
{
    Node& entry = grid.AddChild(fmt::format("achievement-{}", id), {at, {66, 66}, Anchor::Top});
    entry.SetScale(0.85f);
    auto& achievement = entry.Add<AchievementBase>();
    ReadBalance(achievement, id);
    achievement.m_Selection = &MakePicture(entry, "selection", "badges/selection");
    achievement.m_Selection->SetEnabled(false);
    MakePicture(entry, "socket", "badges/socket");
    // This reads the sprite list by id, so BuildAchievements has to fill that list before the page
    // is built.
    achievement.m_Image = &MakePicture(entry, "emblem", SpriteResources::Instance->m_LockedAchievements[id]);
    achievement.m_Level = &MakePicture(entry, "level", SpriteResources::Instance->m_CrispEmpty, {{20, -19}});
    achievement.m_StarsCollect = &MakeParticles(entry, "medals", MedalBurst());

    auto& caller = entry.Add<AchievementCaller>();
    caller.m_Ach = &achievement;
    MakeTappable(entry, SFXGroups::None).OnClick([&caller] { caller.CallOnClick(); });
    return achievement;
}

// The thirty restaurants come last, so that the list opens on the varied ones.
void BuildGrid(Node& list, AchievementManager& manager)
{
    constexpr int columns = 5;
    constexpr Vec2 pitch{57, 58}; // a row cut by the board's edge shows that there are more
    // Rounded up so that a last, partly filled row still gets its height: 52 entries in 5 columns
    // need 11 rows.
    constexpr int rows = (AchievementCount + columns - 1) / columns;
    Node& grid = list.AddChild("grid", {{}, {columns * pitch.x, rows * pitch.y}});
    // The list is indexed by id, while the cells are visited in another order, so it needs its
    // full size before the loop starts.
    manager.m_Achievements.resize(AchievementCount);
    for (int cell = 0; cell < AchievementCount; ++cell) {
        // The order is turned by the number of restaurants. With 30 of them among 50 entries, cell
        // 0 shows id 30, cell 19 shows id 49 and cell 20 starts over at id 0.
        const int id = (cell + TacoBase::RESTSIZE) % AchievementCount;
        const Vec2 at = GridCell(cell, columns, pitch);
        manager.m_Achievements[id] = &MakeEntry(grid, id, at);
    }
}

void BuildHeader(Node& page, UIAchievementManager& view)
{
    // The purse covers -150 to -64 and the progress bar -58 to 150, so a wider purse soon touches
    // the bar.
    Node& purse = MakeSurface(page, "purse", Surface::Dark, {{-107, -13}, {86, 26}, Anchor::Top}).GetNode();
    view.m_MedalsCount = &AddAnimatedText(MakeStrong(purse, "medals", {}, {{}, {80, 22}}, 16, Palette::Maize));

    const Bar bar = MakeBar(page, "progress", {{46, -13}, {208, 20}, Anchor::Top}, Palette::Cactus);
    view.m_ProgressionBarFiller = &bar.fill;
    view.m_TexProgressionVal = &MakeTitle(bar.node, "share", {}, {{}, {80, 20}}, 13);
}

void BuildInfoBox(Node& page, UIAchievementManager& view)
{
    // With a height of 96 reserved, the box covers 5 to 95 above the bottom edge. The board's
    // margin is worked out from the same constant.
    Node& box =
        MakeSurface(page, "info", Surface::Card, {{0, InfoHeight / 2 + 2}, {300, InfoHeight - 6}, Anchor::Bottom})
            .GetNode();
    view.m_InfoGroup = &box.Add<CanvasGroup>();
    view.m_TextAchName =
        &MakeStrong(box, "name", {}, {{-28, -17}, {220, 22}, Anchor::Top}, 17, Palette::Rosa, Align::Left);
    view.m_TextAchDesc =
        &MakeText(box, "description", {}, {{-28, -54}, {220, 52}, Anchor::Top}, 14, Palette::Plum, Align::Left);
    // Aligned to the top, a short description starts right under the name instead of floating in
    // the middle of its field.
    view.m_TextAchDesc->style.vAlign = VAlign::Top;
    view.m_ImageAchLevel = &MakePicture(box, "level", "badges/level-big-0", {{116, -31}, {}, Anchor::Top});
    view.m_TextStarMedals = &MakeStrong(box, "reward", {}, {{116, -67}, {58, 22}, Anchor::Top}, 16);
}

void BuildPage(Node& page, AchievementManager& manager)
{
    const Sheet fixed = MakeSheet(page, "achievements");
    auto& view = fixed.node.Add<UIAchievementManager>();
    BuildHeader(fixed.node, view);
    BuildInfoBox(fixed.node, view);

    // The board fills what the header and the info box leave. It is 128 lower than the page and
    // moved up by 34, which gives a margin of 30 at the top and 98 at the bottom.
    const Place between{{0, (InfoHeight + 2 - HeaderHeight) / 2}, {-20, -InfoHeight - 2 - HeaderHeight}, Anchor::Fill};
    Node& card = MakeSurface(fixed.node, "board", Surface::Card, between).GetNode();
    // The list gets a sheet of its own, so the view holds a separate canvas and raycaster for it
    // beside those of the fixed parts.
    const Sheet scrolling = MakeSheet(card, "sheet", {{0, 2}, {-6, -10}, Anchor::Fill});
    const List list = MakeList(scrolling.node, "list", FillParent);
    BuildGrid(list.content, manager);

    view.m_StaticCanvas = &fixed.canvas;
    view.m_SliderCanvas = &scrolling.canvas;
    view.m_SliderGraphRay = &scrolling.raycaster;
    view.m_Scroll = &list.view;
    // The page starts hidden, and only through its outer canvas; the nested one is left as it was
    // made.
    fixed.canvas.SetEnabled(false);
}

} // namespace

void BuildAchievements(Stage& stage, Node& page)
{
    SpriteResources& sprites = *SpriteResources::Instance;
    // Locked and unlocked achievements use the same emblems. The lists filled here must be ready
    // before BuildPage, which picks the entries' pictures from them.
    sprites.m_UnlockedAchievements = sprites.m_LockedAchievements = Sprites("achievements/emblem", AchievementCount);
    // There is one badge more than there are levels, for the finished state.
    sprites.m_AchievementLevelsBig = Sprites("badges/level-big", LevelBadges);
    sprites.m_AchievementLevelsSmall = Sprites("badges/level-small", LevelBadges);
    sprites.m_AchievementHasStars = Sprite("badges/medals-waiting");

    BuildPage(page, stage.Manager<AchievementManager>("achievements"));
    BuildAchievementBanner(stage);
}

} // namespace zanto::scene
