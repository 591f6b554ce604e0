// Which catalogue the player reads: the first language of the player's that the program speaks, English where none
// is. Each front end asks its system for the player's languages (chosen by the environment on Linux, the display
// languages on Windows, navigator.languages on the page) and passes them here.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Catalogue;

// The catalogue of the first of the player's languages, in order of preference, that is English or has one: null
// for English. A language is named as a locale ("ja_JP.UTF-8", "ja_JP@euro") or a language tag ("ja-JP", "ja");
// "C" and "POSIX" are English.
const Catalogue* catalogueFor(std::span<const std::string> languages, std::span<const Catalogue> catalogues);

// The player's languages as gettext finds them in the environment: the locale of messages is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; where it is C or POSIX the messages are English whatever LANGUAGE says, otherwise
// LANGUAGE's list (ja:en) comes first, then that locale.
std::vector<std::string> languagesOfTheEnvironment(const std::function<const char*(const char*)>& variable);
