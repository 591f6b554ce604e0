// Windows' own words for an error code, in UTF-8.
#include "system_message.h"

#include <memory>

std::string systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER, FormatMessageW stores the address of a buffer it allocated into text,
    // hence the cast of &text; length is 0 when no message is found.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Frees that buffer with LocalFree on every return.
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    std::wstring message(text ? text : L"", length);
    // Drops the trailing line end, full stops and spaces, so "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.' ||
                                message.back() == L' '))
        message.pop_back();
    if (message.empty()) return "error " + std::to_string(error);
    // Two passes: the first, given no buffer, returns the UTF-8 byte count, and the second fills
    // the string of that size.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, message.data(), static_cast<int>(message.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, message.data(), static_cast<int>(message.size()), converted.data(), bytes,
                        nullptr, nullptr);
    return converted;
}
