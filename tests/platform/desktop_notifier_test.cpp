/*
 * Plays the desktop's notification server on a private D-Bus and checks that a scheduled
 * notification arrives there with its title and body. The test starts the bus, sends the
 * notification once with nobody listening, then has a listener own the server's name while the
 * same step runs on a second thread. The listening thread pumps a main context of its own, so the
 * handler and the string it appends to stay on that one thread.
 */
#include "platform_test.h"

#include <gio/gio.h>

#include <future>

namespace zanto::platform {
namespace {

constexpr const char* ServerName = "org.freedesktop.Notifications";
// GDBus itself refuses a call whose arguments do not fit this description, so the handler can rely
// on the eight inputs of Notify. Counted from 0, the title is input 3 and the body input 4.
constexpr const char* ServerInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/><arg type="s" direction="out"/>
  </method>
  <method name="Notify">
    <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/>
    <arg type="as"/><arg type="a{sv}"/><arg type="i"/><arg type="u" direction="out"/>
  </method>
</interface></node>)";

void Answer(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
            GDBusMethodInvocation* call, void* heard)
{
    if (std::string_view(method) != "Notify") {
        g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "listener", "tests", "1", "1.2"));
        return;
    }
    const char* title = nullptr;
    const char* body = nullptr;
    // "&s" lends the string without copying it, so nothing is freed here, and both texts must be
    // copied into `heard` before the call is answered and its arguments may go.
    g_variant_get_child(arguments, 3, "&s", &title);
    g_variant_get_child(arguments, 4, "&s", &body);
    *static_cast<std::string*>(heard) += std::string(title) + ": " + body;
    g_dbus_method_invocation_return_value(call, g_variant_new("(u)", 1));
}

// Acts as the bus's notification server for as long as `game` runs, and answers what it was told to show.
std::string ListenWhile(const char* busAddress, const std::function<void()>& game)
{
    GMainContext* context = g_main_context_new();
    // Calls to a registered object are dispatched in the context that was the thread's default at
    // registration, so this comes before the object is registered.
    g_main_context_push_thread_default(context);
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                                         | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(busAddress, flags, nullptr, nullptr, nullptr);
    GDBusNodeInfo* description = g_dbus_node_info_new_for_xml(ServerInterface, nullptr);
    const GDBusInterfaceVTable methods{.method_call = Answer};
    std::string heard;
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", description->interfaces[0], &methods,
                                      &heard, nullptr, nullptr);
    // The name is asked for after the object is registered, so a call sent to the name finds
    // something that answers.
    g_variant_unref(g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/", "org.freedesktop.DBus", "RequestName",
                                                g_variant_new("(su)", ServerName, 0), nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                -1, nullptr, nullptr));

    // The game needs a thread of its own: if it waits for the server's reply, this thread must be
    // free to give it.
    const auto running = std::async(std::launch::async, game);
    while (running.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        g_main_context_iteration(context, false);

    g_dbus_node_info_unref(description);
    g_object_unref(bus);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return heard;
}

TEST_F(PlatformTest, ANotificationReachesTheDesktopsServer)
{
    GTestDBus* privateBus = g_test_dbus_new(G_TEST_DBUS_NONE);
    // This also puts the private bus's address into the environment as the session bus, so it
    // comes before the platform is made.
    g_test_dbus_up(privateBus);
    platform.emplace(Config{.dataFolder = folder});
    const auto notify = [this] {
        Notifications().Schedule({.title = "Siesta", .body = "¡Ándale!"}, [](const std::string&) {});
        platform->PollInBackground();
    };

    notify(); // nobody listens yet, and nothing comes of it
    // The handler appends, so an exact match also shows that the notification arrived once and the
    // earlier one did not follow late.
    EXPECT_EQ(ListenWhile(g_test_dbus_get_bus_address(privateBus), notify), "Siesta: ¡Ándale!");

    g_test_dbus_down(privateBus);
    g_object_unref(privateBus);
}

} // namespace
} // namespace zanto::platform
