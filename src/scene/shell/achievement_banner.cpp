// The banner that announces an achievement.
#include "progression/achievements/achievement_alert_manager.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "ui/layout/ui_ls_adapt_manager.h"

namespace zanto::scene {
namespace {

constexpr float BannerHeight = 33;

// The clips take their lengths from the alert's enter and exit times, so those must be set before
// this runs. Each movement exists twice, plain and with the suffix _LS, and the second starts or
// ends lower by the long screen's offset.
void AddBannerClips(Animator& animator, Node& banner, const AchievementAlertManager& alert, float longScreenDrop)
{
    // The banner's own height and 4 more put it at -37, wholly under its resting place. With an
    // offset of -1 the long-screen clips use -38.
    constexpr float below = -BannerHeight - 4;
    // This clip has no tracks, so playing it moves nothing.
    animator.AddClip("ACH_Idle", 0.1f);
    for (const auto& [suffix, from] : {std::pair{"", below}, std::pair{"_LS", below + longScreenDrop}}) {
        animator.AddClip(fmt::format("ACH_Enter{}", suffix), alert.m_AchEnter)
            .MoveY(banner, {{0, from}, {alert.m_AchEnter, 0, Ease::Back}});
        animator.AddClip(fmt::format("ACH_Out{}", suffix), alert.m_AchOut)
            .MoveY(banner, {{0, 0}, {alert.m_AchOut, from, Ease::In}});
    }
}

} // namespace

// It comes up over the currency bar, the one strip that no screen needs for a title or a button.
void BuildAchievementBanner(Stage& stage)
{
    Node& sheet = stage.NewSheet(stage.NewPass("achievement-banner", Depth::Alerts), "achievement-banner").node;
    // Raised by half its height, the holder stands with its lower edge on the bottom of the sheet.
    Node& holder = sheet.AddChild("holder", {{0, BannerHeight / 2}, {Band::Width - 4, BannerHeight}, Anchor::Bottom});
    UILSAdaptManager& longScreens = *UILSAdaptManager::Instance;
    longScreens.m_AchievementAlertGroup = &holder;
    longScreens.m_AchievementHolderXSizeOffset = 0;
    // The same value is passed to the clips below, so it has to be set before they are made.
    longScreens.m_AchievementHolderYOffset = -1; // up, with the currencies

    auto& alert = holder.Add<AchievementAlertManager>();
    const Table timing = Balance("achievements").Sub("banner");
    // The resting time must be above zero; the pause is read without that condition.
    alert.m_AchievementDisplayDuration = timing.Float("rest_seconds", Positive);
    alert.m_TimeBetweenAchievements = timing.Float("pause_seconds");
    alert.m_AchEnter = 0.35f;
    alert.m_AchOut = 0.2f;

    alert.m_AnimatedHolderImg = &MakePicture(holder, "sliding", "badges/banner", FillParent);
    alert.m_AnimatedHolderAnim = &holder.Add<Animator>();
    AddBannerClips(*alert.m_AnimatedHolderAnim, alert.m_AnimatedHolderImg->GetNode(), alert,
                   longScreens.m_AchievementHolderYOffset);

    // The sliding banner wears the heading and the medals of the resting one, made ready while it is away, so that it
    // never passes as an empty strip; the name comes with the rest.
    const Sheet dressing = MakeSheet(alert.m_AnimatedHolderImg->GetNode(), "dressing");
    // The dressing starts hidden, and its canvas is prepared while off so that it is ready in the
    // frame in which the banner appears.
    dressing.SetVisible(false);
    dressing.canvas.preparedWhileOff = true;
    const auto dress = [](Node& banner) {
        Label& heading = MakeStrong(banner, "heading", {"Label", "achievement_unlocked"},
                                    {{76, 0.5f}, {80, 26}, Anchor::Left}, 10, Palette::Cream);
        Image& left = MakePicture(banner, "left", "icons/medal", {{21, 1}, {28, 28}, Anchor::Left});
        Image& right = MakePicture(banner, "right", "icons/medal", {{-21, 1}, {28, 28}, Anchor::Right});
        // The opposite angles mirror the medals: the left one starts at -10 degrees and the right
        // one at 10.
        Sway(left.GetNode(), 10, 0.9f);
        Sway(right.GetNode(), -10, 0.9f);
        return std::tuple{&heading, &left, &right};
    };
    // The labels of this copy are not kept, because the alert's fields point to those of the
    // resting banner.
    dress(dressing.node);
    // The dressing has a canvas of its own, which does not follow the picture's enabled flag by
    // itself. The flag is copied only when the two differ.
    EveryFrame(holder, [&alert, &canvas = dressing.canvas] {
        if (canvas.IsEnabled() != alert.m_AnimatedHolderImg->IsEnabled())
            canvas.SetEnabled(alert.m_AnimatedHolderImg->IsEnabled());
    });

    alert.m_StaticHolderImg = &MakePicture(holder, "resting", "badges/banner", FillParent);
    Node& resting = alert.m_StaticHolderImg->GetNode();
    alert.m_StaticHolderBtn = &MakeTappable(resting).OnClick([&alert] { alert.OnTouchAchievement(); });
    // The order must match the tuple that dress returns: heading, left medal, right medal.
    std::tie(alert.m_AchievementUnlockedTxt, alert.m_StarMedalLeft, alert.m_StarMedalRight) = dress(resting);
    // The name covers 35 to 199 from the right edge, so it begins just where the right medal ends.
    alert.m_AchievementNameTxt = &MakeTitle(resting, "name", {}, {{-117, 0}, {164, 26}, Anchor::Right}, 16);
}

} // namespace zanto::scene
