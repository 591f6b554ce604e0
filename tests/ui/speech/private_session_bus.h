// A session bus of the test's own: dbus-daemon started in a scratch home, so that nothing it starts (a settings
// daemon, say) writes into the real one; and on it a stand-in for the accessibility service, whose screen reader flag
// the test turns on and off.
#pragma once

#include <dbus/dbus.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

class PrivateSessionBus {
public:
    // HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into `scratch` before the bus starts, and stay so.
    explicit PrivateSessionBus(const std::filesystem::path& scratch) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) setenv(name, scratch.c_str(), 1);
        int output[2];
        if (::pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"), const_cast<char*>("--nofork"),
                        const_cast<char*>("--print-address"), nullptr};
        const int spawned = posix_spawnp(&daemon_, "dbus-daemon", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        if (spawned != 0) {
            ::close(output[0]);
            throw std::runtime_error("cannot start dbus-daemon (Debian's dbus-daemon, on the test list)");
        }
        // The address is its first line, printed once it listens.
        char c;
        while (::read(output[0], &c, 1) == 1 && c != '\n') address_ += c;
        ::close(output[0]);
        if (address_.empty()) throw std::runtime_error("dbus-daemon printed no address");
    }
    ~PrivateSessionBus() {
        ::kill(daemon_, SIGTERM);
        ::waitpid(daemon_, nullptr, 0);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& address() const { return address_; }

private:
    pid_t daemon_ = 0;
    std::string address_;
};

// Owns org.a11y.Bus and answers org.freedesktop.DBus.Properties.Get for org.a11y.Status's ScreenReaderEnabled at
// /org/a11y/bus, as the desktop's accessibility service does, with the flag the test sets.
class FakeAccessibilityService {
public:
    explicit FakeAccessibilityService(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        bus_ = dbus_connection_open_private(address.c_str(), &error);
        const bool owned = bus_ && dbus_bus_register(bus_, &error) &&
                           dbus_bus_request_name(bus_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                               DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        if (!owned) throw std::runtime_error("cannot own org.a11y.Bus on the private bus");
        serving_ = std::thread([this] { serve(); });
    }
    ~FakeAccessibilityService() {
        stopping_ = true;
        serving_.join();
        dbus_connection_close(bus_);
        dbus_connection_unref(bus_);
    }
    FakeAccessibilityService(const FakeAccessibilityService&) = delete;
    FakeAccessibilityService& operator=(const FakeAccessibilityService&) = delete;

    void setScreenReader(bool enabled) { enabled_ = enabled; }
    // Waits until the flag has been asked for `count` times in all, or a generous while (a failure, never a measure).
    int askedAtLeast(int count) {
        std::unique_lock held(lock_);
        changed_.wait_for(held, std::chrono::seconds(20), [&] { return asked_ >= count; });
        return asked_;
    }

private:
    void serve() {
        while (!stopping_) {
            dbus_connection_read_write(bus_, 50);  // wakes to see whether the test is over
            while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
                answer(message);
                dbus_message_unref(message);
            }
        }
    }
    void answer(DBusMessage* question) {
        if (dbus_message_get_type(question) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
        const char* interface = "";
        const char* property = "";
        DBusError error;
        dbus_error_init(&error);
        const bool asksTheFlag =
            dbus_message_is_method_call(question, "org.freedesktop.DBus.Properties", "Get") &&
            dbus_message_has_path(question, "/org/a11y/bus") &&
            dbus_message_get_args(question, &error, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                                  DBUS_TYPE_INVALID) &&
            std::string(interface) == "org.a11y.Status" && std::string(property) == "ScreenReaderEnabled";
        dbus_error_free(&error);
        DBusMessage* reply = nullptr;
        if (asksTheFlag) {
            reply = dbus_message_new_method_return(question);
            DBusMessageIter args, variant;
            dbus_message_iter_init_append(reply, &args);
            dbus_message_iter_open_container(&args, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant);
            const dbus_bool_t enabled = enabled_ ? TRUE : FALSE;
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &enabled);
            dbus_message_iter_close_container(&args, &variant);
        } else {
            reply = dbus_message_new_error(question, DBUS_ERROR_UNKNOWN_METHOD, "only the screen reader's flag");
        }
        dbus_connection_send(bus_, reply, nullptr);
        dbus_connection_flush(bus_);
        dbus_message_unref(reply);
        if (!asksTheFlag) return;
        {
            const std::lock_guard held(lock_);
            ++asked_;
        }
        changed_.notify_all();
    }

    DBusConnection* bus_ = nullptr;
    std::thread serving_;
    std::atomic<bool> stopping_{false}, enabled_{false};
    std::mutex lock_;
    std::condition_variable changed_;
    int asked_ = 0;
};
