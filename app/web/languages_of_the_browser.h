// The player's languages on the page: the browser's, navigator.languages, in the player's order ("ja", "en-US"),
// for catalogueFor (language/chosen_language.h) as the desktops give theirs.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> languagesOfTheBrowser();
