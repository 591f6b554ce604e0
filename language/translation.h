// The player's words for the program's messages. A message is written in English where it is used, marked with one
// of the calls below so that xgettext finds it for po/plimzo.pot; the language chosen at the start (chosen_language.h)
// gives its translation, and English or a message its catalogue lacks gives the message itself.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct Catalogue;

// The language the messages are translated into from now on; null for English. Chosen once at the start, before any
// other thread asks.
void useCatalogue(const Catalogue* catalogue);
// The language of what the program says: "ja", or "en" for English (a voice chooses its speaker by it).
std::string_view languageCode();

// A message in the player's language.
std::string_view translated(std::string_view message);
// The same, for a message whose English is the same as another's but whose meaning is not: the context tells them
// apart ("spoken" for the sentences a voice reads, which a translation may write for the ear).
std::string_view translatedIn(std::string_view context, std::string_view message);
// A message that counts something: `one` for a count of 1 in English, `many` for every other; a translation has as
// many forms as its language needs.
std::string_view translatedCount(std::string_view one, std::string_view many, unsigned long count);
// The same in a context ("spoken": a count a voice reads).
std::string_view translatedCountIn(std::string_view context, std::string_view one, std::string_view many,
                                   unsigned long count);

// The message with each "{1}", "{2}", ... replaced by that value: a translation may put them in another order.
std::string filledIn(std::string_view message, std::initializer_list<std::string_view> values);
