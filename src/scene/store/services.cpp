// The managers that speak to the outside world, with their settings.
#include "scene/build_scene.h"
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
    stage.Manager<AnalyticsService>("analytics").Environment = settings.Bool("production") ? production : development;
    stage.Manager<FBEventManager>("social-events");
}

void BuildAdverts(Stage& stage, const Table& settings)
{
    auto& adverts = stage.Manager<AdManager>("adverts");
    adverts.m_AndroidAppKey = settings.Text("android_app_key");
    adverts.m_iOSAppKey = settings.Text("ios_app_key");
    stage.Manager<AdTimersManager>("advert-timers");
    stage.Manager<FakeTimeDelayAds>("advert-delay");
}

void BuildNotifications(Stage& stage, const Table& reminders)
{
    auto& notifs = stage.Manager<LocalNotificationsService>("notifications").notifs;
    const auto add = [&notifs](NotifType type, const std::string& stem, int hours) {
        notifs.push_back({.title = stem + "_title", .body = stem + "_body", .type = type, .hours = hours});
    };
    const std::vector<int> hours = reminders.Ints("hours", 3, Positive);
    add(NotifType::FRC, "first", 0);
    add(NotifType::LRC, "last", 0);
    add(NotifType::RTN_0, "return0", hours[0]);
    add(NotifType::RTN_1, "return1", hours[1]);
    add(NotifType::RTN_2, "return2", hours[2]);
}

void BuildGameSaves(Stage& stage, const Table& cloud)
{
    auto& saves = stage.Manager<GameSaveManager>("game-saves");
    saves.GameSaveVersion = cloud.Text("version");
    saves.m_GameSaveBinding = &saves.GetNode().Add<GameSaveBinding>();
    saves.m_GameSaveBinding->m_IOSGameSaveBinding = &saves.GetNode().Add<IOSGameSaveBinding>();
}

} // namespace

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
