// The store and the services: their managers with their settings, then their screens.
#include "scene/store/store.h"

#include "platform/links.h"
#include "scene/build_scene.h"
#include "services/social/outside_addresses.h"

namespace zanto::scene {
namespace {

// Applies one rule to all six addresses. Empty is a legal value and means that there is no such
// place, which LeadsTo turns into a grey button; anything else must pass IsWebAddress or its key
// is rejected by name.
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

// The managers come first and the screens after them. The pop-up steps write into
// PopUpManager::Instance, so that must exist before this is called.
void BuildStore(Stage& stage)
{
    const Table settings = Balance("services");
    BuildServices(stage, settings);
    BuildStoreOverlay(stage);
    BuildStorePopups(stage);
    BuildCloudPopups(stage);
    BuildSocialPopups(stage, ReadAddresses(settings.Sub("addresses")));
    BuildPermissionPopups(stage);
    BuildProfileScreens(stage);
    BuildAdvertClip(stage);
}

} // namespace zanto::scene
