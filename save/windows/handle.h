// A Win32 handle that closes itself, for the save file and the one-copy hold.
#pragma once

#include <windows.h>

#include <utility>

class Handle {
public:
    explicit Handle(HANDLE opened = INVALID_HANDLE_VALUE) : handle_(opened) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    // Closes it now: the replace needs its temporary closed.
    void close() {
        if (valid()) CloseHandle(release());
    }
    // Hands the handle over to whoever closes it now.
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

private:
    HANDLE handle_;
};
