// Windows' own channel to the screen reader: SPI_GETSCREENREADER, which Narrator, NVDA and JAWS set while they run,
// and UI Automation's notification event raised on the game's window, which they speak.
#pragma once

#include <windows.h>

#include "screen_reader_channel.h"

class UiaChannel final : public ScreenReaderChannel {
public:
    // Made on the game's thread: a sentence is raised on that thread's window.
    UiaChannel();
    ~UiaChannel() override;
    UiaChannel(const UiaChannel&) = delete;
    UiaChannel& operator=(const UiaChannel&) = delete;

    bool screenReaderRuns() override;
    // Raises on the game's window while it is open. Used from one thread at a time.
    bool raise(const std::string& sentence) override;
    // Whether this Windows has the notification call (Windows 10 1709 and later; Wine has not), looked up in
    // UIAutomationCore.dll at the first use, so that a Windows without it still runs the game.
    bool hasNotifications();

private:
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);

    DWORD gameThread_;
    bool lookedUp_ = false;
    HMODULE automation_ = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd_ = nullptr;
    RaiseNotificationEvent raiseNotificationEvent_ = nullptr;
};
