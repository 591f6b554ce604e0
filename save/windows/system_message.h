// Windows' own words for an error code, for the sentences that tell the player why something failed.
#pragma once

#include <windows.h>

#include <string>

// The system's message for the error, in UTF-8, without its final full stop and line end.
std::string systemMessage(DWORD error);
