// The store and the services: their managers with their settings, then their screens.
#include "scene/store/store.h"

#include "platform/links.h"
#include "scene/build_scene.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_timers_manager.h"
#include "services/adverts/fake_time_delay_ads.h"
#include "services/analytics/fb_event_manager.h"
#include "services/cloud/game_save_binding.h"
#include "services/cloud/game_save_manager.h"
#include "services/cloud/ios_game_save_binding.h"
#include "services/notifications/local_notifications_service.h"
#include "services/social/deep_link_manager.h"
#include "services/social/outside_addresses.h"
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

OutsideAddresses ReadAddresses(const Table& table)
{
    const auto read = [&table](std::string_view key) {
        std::string address = table.Text(key);
        if (!address.empty() && !platform::IsWebAddress(address))
            table.Reject(key, "must be empty or an http(s) address");
        return address;
    };
    return {
        .appStore = read("app_store"),
        .socialPage = read("social_page"),
        .chatInvitation = read("chat_invitation"),
        .moreGames = read("more_games"),
        .webSite = read("web_site"),
        .forum = read("forum"),
    };
}

} // namespace

void BuildStore(Stage& stage)
{
    const Table settings = Balance("services");
    BuildAnalytics(stage, settings.Sub("analytics"));
    BuildAdverts(stage, settings.Sub("adverts"));
    BuildNotifications(stage, settings.Sub("reminders"));
    BuildGameSaves(stage, settings.Sub("cloud"));
    stage.Manager<DeepLinkManager>("deep-links").m_Productos = settings.Sub("launch_links").Texts("rewarded");
    stage.Manager<UISocialShareBoardManager>("share-board");

    BuildStoreOverlay(stage);
    BuildStorePopups(stage);
    BuildCloudPopups(stage);
    BuildSocialPopups(stage, ReadAddresses(settings.Sub("addresses")));
    BuildPermissionPopups(stage);
    BuildProfileScreens(stage);
    BuildAdvertClip(stage);
}

} // namespace zanto::scene
