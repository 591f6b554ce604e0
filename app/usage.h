// The help text of --help: each front end tells where its save is kept in its own terms.
#pragma once

#include <string_view>

extern const std::string_view kUsage;
