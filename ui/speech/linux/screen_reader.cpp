// Asks org.a11y.Bus for org.a11y.Status.ScreenReaderEnabled, as Orca and the desktop's settings set it. Asked again
// before each sentence, so turning the screen reader on or off while the game runs is followed.
#include "screen_reader.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kReplyTimeoutMs = 1000;  // on the speech thread: a bus that never answers only keeps that thread waiting

// The session bus's address: the environment's, else the user's bus in XDG_RUNTIME_DIR; never one launched for us.
std::optional<std::string> sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path bus = std::filesystem::path(runtime) / "bus";
        std::error_code ignored;
        if (std::filesystem::exists(bus, ignored)) return "unix:path=" + bus.string();
    }
    return std::nullopt;
}

DBusConnection* connectToSessionBus() {
    const auto address = sessionBusAddress();
    if (!address) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address->c_str(), &error);
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    dbus_error_free(&error);
    if (bus) dbus_connection_set_exit_on_disconnect(bus, FALSE);
    return bus;
}

}  // namespace

ScreenReaderFlag::~ScreenReaderFlag() {
    if (!bus_) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
}

std::optional<bool> ScreenReaderFlag::now() {
    if (!triedBus_) {
        triedBus_ = true;
        bus_ = connectToSessionBus();
    }
    if (!bus_) return std::nullopt;
    DBusMessage* ask = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    if (!ask) return std::nullopt;
    // A desktop without the accessibility service is not asked to start one for a game.
    dbus_message_set_auto_start(ask, FALSE);
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    dbus_message_append_args(ask, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, ask, kReplyTimeoutMs, &error);
    dbus_message_unref(ask);
    dbus_error_free(&error);
    if (!reply) return std::nullopt;
    std::optional<bool> enabled;
    DBusMessageIter args, variant;
    if (dbus_message_iter_init(reply, &args) && dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&args, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t value = FALSE;
            dbus_message_iter_get_basic(&variant, &value);
            enabled = value != FALSE;
        }
    }
    dbus_message_unref(reply);
    return enabled;
}
