// The steps of a save's write that tests may replace, to make a disk fail or take a system's files away.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Writes every byte to fd, or returns false with errno set; replaceable so that tests can make a disk fail.
using WriteStep = std::function<bool(int fd, std::string_view bytes)>;

struct SaveWriteSteps {
    WriteStep write;  // empty: write(2) until every byte is out
    // Where the system finds an open file by its number, to name a file made without a name (Linux's
    // /proc/self/fd/); empty: the system's own. Tests point it where nothing is.
    std::string openFilesFolder;
};
