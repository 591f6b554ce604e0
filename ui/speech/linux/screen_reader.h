// The desktop's screen reader flag: the accessibility bus's ScreenReaderEnabled, asked on the session bus.
#pragma once

#include <optional>

struct DBusConnection;

// Holds a private connection to the session bus, made at the first question; asked from the speech thread only.
class ScreenReaderFlag {
public:
    ScreenReaderFlag() = default;
    ScreenReaderFlag(const ScreenReaderFlag&) = delete;
    ScreenReaderFlag& operator=(const ScreenReaderFlag&) = delete;
    ~ScreenReaderFlag();

    // On or off as the desktop says now; empty with no session bus or no accessibility service on it.
    std::optional<bool> now();

private:
    DBusConnection* bus_ = nullptr;
    bool triedBus_ = false;
};
