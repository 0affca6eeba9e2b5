// The two screens of the local game services: the player's badges and best scores.
#include "platform/game_services.h"
#include "scene/store/store.h"

namespace zanto::scene {
namespace {

using platform::GameServices;
using platform::ProfileScreen;

// Right only while ANTI_CAPITALISM is the last enumerator and the values run from 0 without gaps.
// A badge added after it would get no card until this line names the new last one. BoardCount
// depends on LB_SWIPES in the same way.
constexpr int BadgeCount = Index(GSAchvType::ANTI_CAPITALISM) + 1;
constexpr int BoardCount = Index(GSLeaderBoardType::LB_SWIPES) + 1;

// Opens the screen that the game services ask for, filled with what the profile holds at that moment.
class ProfileScreens : public Component {
public:
    // Ties an id of the game services to the parts of its card that change. The pointers are
    // borrowed from nodes in the list, so a card must not be removed while its entry stays here.
    struct Badge {
        std::string id;
        Image* picture;
        Node* tick;
    };
    struct Board {
        std::string id;
        Label* score;
    };

    std::array<Node*, 2> screens{}; // by ProfileScreen
    std::vector<Badge> badges;
    std::vector<Board> boards;

protected:
    void OnCreate() override
    {
        // Only registers the handler. The lists and the screens are filled in after the component
        // is added, which is fine as long as no request arrives before BuildProfileScreens has
        // finished.
        GameServices().OnScreenRequest(Guard([this](ProfileScreen screen) { Show(screen); }));
    }

private:
    // Refreshes the badges and the scores alike, whichever screen was asked for, and only then
    // activates it, so it opens with current values. Closing is left to the button that MakeScreen
    // adds.
    void Show(ProfileScreen screen)
    {
        for (const Badge& badge : badges) {
            const bool earned = GameServices().IsCompleted(badge.id);
            badge.picture->ink = earned ? Ink::Plain : Ink::Grey;
            badge.picture->SetAlpha(earned ? 1 : 0.55f);
            badge.tick->SetActive(earned);
        }
        // A board without a score yet shows as zero, not as an empty well.
        for (const Board& board : boards)
            board.score->SetText(
                TacoBase::To4DFormat(static_cast<double>(GameServices().BestScore(board.id).value_or(0))));
        screens[Index(screen)]->SetActive(true);
    }
};

// A wall over the whole game with a title and a way out. Answers the list on it.
List MakeScreen(Node& screen, const Caption& title, Color wall)
{
    MakeBlocker(screen, "blocker");
    MakeWall(screen, "wall", wall);
    // With the Fill anchor the size is a difference from the parent: 72 less in height and moved
    // down by 36, so the whole 72 comes off the top, where bunting and title sit, and the bottom
    // edge stays put.
    const List list = MakeList(screen, "list", {{0, -36}, {0, -72}, Anchor::Fill});
    list.layout.paddingBottom = 10;
    MakeBunting(screen, "bunting", {.anchor = Anchor::Top});
    MakeRibbon(screen, "title", title, {{0, -44}, {200, 38}, Anchor::Top});
    // Closing merely hides the screen. Its nodes stay, so the pointers in ProfileScreens remain
    // good and the next request shows the same screen again.
    MakeCloseButton(screen, {-26, -42}).OnClick([&screen] { screen.SetActive(false); });
    screen.SetActive(false);
    return list;
}

Node& MakeEntry(Node& list, const std::string& id, float height)
{
    return MakeSurface(list, id, Surface::Card, {.size = {300, height}}).GetNode();
}

void BuildBadges(Node& screen, ProfileScreens& profile)
{
    const List list = MakeScreen(screen, {"Profile", "achievements"}, Palette::TileBlue);
    const auto pictures = Sprites("services/badge", BadgeCount);
    for (int i = 0; i < BadgeCount; ++i) {
        // The enumerator's name does three jobs: it is the id asked of the game services and the
        // text key for both the name and the goal. Renaming an enumerator therefore means changing
        // the texts and whatever the services have stored under it.
        const std::string id(EnumName(static_cast<GSAchvType>(i)));
        Node& card = MakeEntry(list.content, fmt::format("badge-{}", i), 68);
        Image& picture = MakePicture(card, "picture", pictures[i], {.at = {36, 2}, .anchor = Anchor::Left});
        MakeStrong(card, "name", {"ProfileBadges", id}, {{160, 17}, {184, 20}, Anchor::Left}, 16, Palette::Plum,
                   Align::Left);
        MakeText(card, "goal", {"ProfileBadgeGoals", id}, {{160, -9}, {184, 32}, Anchor::Left}, 13, Palette::Plum,
                 Align::Left);
        Image& tick = MakeSurface(card, "earned", Surface::Pill, {{-25, 2}, {30, 30}, Anchor::Right});
        tick.color = Palette::Cactus;
        MakePicture(tick.GetNode(), "tick", "icons/check", {.size = {22, 22}});
        // The pill's node is kept, not the check picture inside it, so that switching it on or off
        // takes both along.
        profile.badges.push_back({id, &picture, &tick.GetNode()});
    }
}

void BuildBoards(Node& screen, ProfileScreens& profile)
{
    const List list = MakeScreen(screen, {"Profile", "leaderboards"}, Palette::Teal);
    const auto pictures = Sprites("services/board", BoardCount);
    for (int i = 0; i < BoardCount; ++i) {
        // The enumerator's name is again both the services' id and a text key, but this text comes
        // from "Profile", the table that also holds the screen titles.
        const std::string id(EnumName(static_cast<GSLeaderBoardType>(i)));
        Node& card = MakeEntry(list.content, fmt::format("board-{}", i), 88);
        MakePicture(card, "picture", pictures[i], {{42, 2}, {66, 66}, Anchor::Left});
        MakeStrong(card, "name", {"Profile", id}, {{184, 24}, {200, 22}, Anchor::Left}, 16);
        Node& well = MakeSurface(card, "well", Surface::Dark, {{184, -11}, {170, 38}, Anchor::Left}).GetNode();
        profile.boards.push_back({id, &MakeTitle(well, "score", {}, {.size = {160, 34}}, 24, Palette::Maize)});
    }
}

} // namespace

void BuildProfileScreens(Stage& stage)
{
    const Sheet sheet = stage.NewSheet(stage.NewPass("profile", Depth::System), "profile");
    auto& profile = sheet.node.Add<ProfileScreens>();
    Node& badges = sheet.node.AddChild("badges", FillParent);
    Node& scores = sheet.node.AddChild("best-scores", FillParent);
    BuildBadges(badges, profile);
    BuildBoards(scores, profile);
    // The order must follow the values of ProfileScreen, because Show uses them as an index. Until
    // this line both entries are null.
    profile.screens = {&badges, &scores};
}

} // namespace zanto::scene
