// The Win32 behind the Windows voice, as thin as it goes: the flag, the look-up, the game's window, the raise.
#include "uia_channel.h"

#include <objbase.h>
#include <oleauto.h>

#include <memory>
#include <string>

namespace {

// The values of UI Automation's NotificationKind and NotificationProcessing (uiautomationcore.h, Windows 10 1709),
// which mingw-w64's headers lack: a game's sentences are actions completed, every one of them to be heard in order.
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingAll = 2;

std::wstring utf16(const std::string& utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

struct BstrFree {
    void operator()(wchar_t* text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<wchar_t, BstrFree>;

Bstr bstr(const std::wstring& text) { return Bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))); }

// SDL's window, the game thread's visible top-level window of SDL's class; null once it has closed.
HWND gameWindow(DWORD gameThread) {
    HWND found = nullptr;
    EnumThreadWindows(
        gameThread,
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (!IsWindowVisible(window) || std::wstring_view(className) != L"SDL_app") return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

template <class Function>
Function lookUp(HMODULE library, const char* name) {
    // Through void (*)(), which any function pointer may be cast to and from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

UiaChannel::UiaChannel() : gameThread_(GetCurrentThreadId()) {}

UiaChannel::~UiaChannel() {
    if (automation_) FreeLibrary(automation_);
}

bool UiaChannel::screenReaderRuns() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

bool UiaChannel::hasNotifications() {
    if (!lookedUp_) {
        lookedUp_ = true;
        automation_ = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (automation_) {
            hostProviderFromHwnd_ = lookUp<HostProviderFromHwnd>(automation_, "UiaHostProviderFromHwnd");
            raiseNotificationEvent_ = lookUp<RaiseNotificationEvent>(automation_, "UiaRaiseNotificationEvent");
        }
    }
    return hostProviderFromHwnd_ && raiseNotificationEvent_;
}

bool UiaChannel::raise(const std::string& sentence) {
    if (!hasNotifications()) return false;
    // UI Automation is COM: the raising thread joins the process's multithreaded apartment once, for good.
    static thread_local const bool inApartment = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    const HWND window = gameWindow(gameThread_);
    if (!inApartment || !window) return false;
    IUnknown* provider = nullptr;
    if (FAILED(hostProviderFromHwnd_(window, &provider)) || !provider) return false;
    const Bstr text = bstr(utf16(sentence));
    const Bstr activity = bstr(L"Plimzo");
    const HRESULT raised = raiseNotificationEvent_(provider, kNotificationKindActionCompleted,
                                                   kNotificationProcessingAll, text.get(), activity.get());
    provider->Release();
    return SUCCEEDED(raised);
}
