// Asked of Windows itself: the display languages the user chose in Settings, with the system's after them.
#include "display_languages.h"

#include <windows.h>

#include <cwchar>

std::vector<std::string> displayLanguages() {
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    // Names one after another, each ending in a null, the list in two.
    std::vector<std::string> languages;
    for (const wchar_t* name = names.data(); *name; name += std::wcslen(name) + 1) {
        std::string tag;
        for (const wchar_t* letter = name; *letter; ++letter) tag += static_cast<char>(*letter);  // tags are ASCII
        languages.push_back(std::move(tag));
    }
    return languages;
}
