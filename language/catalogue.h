// A language's translations, as the build makes them from its .po file (po/LANG.po): the table every front end reads,
// on every platform alike, so that Linux, Windows and the page say the same words without a gettext of their own.
#pragma once

#include <span>
#include <string_view>

struct Translation {
    std::string_view context;  // empty for a message without one
    std::string_view message;  // the English words, as the code writes them
    std::string_view forms;    // the translation, each of its forms ending in '\0': one, or as many as the language's
                               // plural has for a message that counts
};

struct Catalogue {
    std::string_view language;                     // ISO 639: "ja"
    unsigned long (*pluralForm)(unsigned long n);  // which of the forms a count takes, from the .po's Plural-Forms
    std::span<const Translation> translations;     // by context, then message, as std::string_view compares them
};

// Every language the build has a .po file for; English, the code's own, has none.
extern const std::span<const Catalogue> kCatalogues;
