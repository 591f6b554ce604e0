// The languages the player reads Windows in.
#pragma once

#include <string>
#include <vector>

// The user's display languages, most preferred first, as language tags ("ja-JP"); none where Windows does not say.
std::vector<std::string> displayLanguages();
