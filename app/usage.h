// The front end's part of --help: its synopsis, and where its save is kept and how its window is enlarged, in its own
// terms; the keys and the options follow it, the same everywhere.
#pragma once

#include <string_view>

extern const std::string_view kUsage;
