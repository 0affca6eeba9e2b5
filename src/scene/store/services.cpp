// The managers that speak to the outside world, with their settings.
#include "scene/build_scene.h"
#include "scene/kit/balance.h"
#include "scene/store/store.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_timers_manager.h"
#include "services/adverts/fake_time_delay_ads.h"
#include "services/analytics/fb_event_manager.h"
#include "services/cloud/game_save_binding.h"
#include "services/cloud/game_save_manager.h"
#include "services/cloud/ios_game_save_binding.h"
#include "services/notifications/local_notifications_service.h"
#include "services/social/deep_link_manager.h"
#include "services/social/ui_social_share_board_manager.h"

namespace zanto::scene {
namespace {

void BuildAnalytics(Stage& stage, const Table& settings)
{
    using enum AnalyticsService::AnalyticsEnvironment;
    // A single flag decides where events go: true picks production, false development.
    stage.Manager<AnalyticsService>("analytics").Environment = settings.Bool("production") ? production : development;
    stage.Manager<FBEventManager>("social-events");
}

// Sets up three managers from one table: the adverts with a key for each platform, the timers that
// space them out, and the extra delays.
void BuildAdverts(Stage& stage, const Table& settings)
{
    auto& adverts = stage.Manager<AdManager>("adverts");
    adverts.m_AndroidAppKey = settings.Text("android_app_key");
    adverts.m_iOSAppKey = settings.Text("ios_app_key");

    auto& timers = stage.Manager<AdTimersManager>("advert-timers");
    // ReadInto puts the value straight into the field and so takes its type from there. Positive
    // goes along with all the timer settings.
    ReadInto(timers.m_minPlayedTime, settings, "first_after", Positive);
    ReadInto(timers.m_interAdNoRewMinTime, settings, "gap", Positive);
    ReadInto(timers.m_interAdRewMinTime, settings, "gap_for_rewarded_fans", Positive);
    ReadInto(timers.m_interAdDistMinTime, settings, "gap_for_the_distinguished", Positive);
    timers.m_minRewardFanAmount = settings.Int("rewarded_fan_videos", Positive);
    timers.m_minPurchasesToDistinguished = settings.Int("distinguished_purchases", Positive);
    timers.m_distinguishedTime = settings.Int("distinguished_seconds", Positive);

    auto& delay = stage.Manager<FakeTimeDelayAds>("advert-delay");
    // The delay settings are read without the Positive condition that the timers carry, so that
    // check does not apply to them.
    delay.m_initialGraceDelay = settings.Int("grace_at_first_start");
    ReadInto(delay.m_delaysInSeconds, settings, "after_purchase");
    delay.m_dollarToTimeMult = settings.Int("after_purchase_per_unit");
    delay.m_RewardedToInterstDelay = settings.Int("after_rewarded_video");
}

void BuildNotifications(Stage& stage, const Table& reminders)
{
    // A reference, so that add fills the service's own list and not a copy.
    auto& notifs = stage.Manager<LocalNotificationsService>("notifications").notifs;
    const auto add = [&notifs](NotifType type, const std::string& stem, int hours) {
        // The stem yields both text keys: "return0" becomes "return0_title" and "return0_body".
        // These keys must exist in the texts under exactly those names.
        notifs.push_back({.title = stem + "_title", .body = stem + "_body", .type = type, .hours = hours});
    };
    // Three numbers are asked for because three are indexed below. Another timed reminder needs a
    // larger count here, one more entry in the settings and its own add.
    const std::vector<int> hours = reminders.Ints("hours", 3, Positive);
    // The first two reminders have no entry in "hours" and carry 0; the settings govern only the
    // three return reminders.
    add(NotifType::FRC, "first", 0);
    add(NotifType::LRC, "last", 0);
    add(NotifType::RTN_0, "return0", hours[0]);
    add(NotifType::RTN_1, "return1", hours[1]);
    add(NotifType::RTN_2, "return2", hours[2]);
}

// Manager, binding and iOS binding are components of one node, linked in a chain of pointers. The
// middle link must be set before the last line can reach through it.
void BuildGameSaves(Stage& stage, const Table& cloud)
{
    auto& saves = stage.Manager<GameSaveManager>("game-saves");
    saves.GameSaveVersion = cloud.Text("version");
    saves.m_GameSaveBinding = &saves.GetNode().Add<GameSaveBinding>();
    saves.m_GameSaveBinding->m_IOSGameSaveBinding = &saves.GetNode().Add<IOSGameSaveBinding>();
}

} // namespace

// Each step gets only its own part of the "services" table, so the same key may appear in several
// parts without a clash.
void BuildServices(Stage& stage, const Table& settings)
{
    BuildAnalytics(stage, settings.Sub("analytics"));
    BuildAdverts(stage, settings.Sub("adverts"));
    BuildNotifications(stage, settings.Sub("reminders"));
    BuildGameSaves(stage, settings.Sub("cloud"));
    stage.Manager<DeepLinkManager>("deep-links").m_Productos = settings.Sub("launch_links").Texts("rewarded");
    stage.Manager<UISocialShareBoardManager>("share-board");
}

} // namespace zanto::scene
