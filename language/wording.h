// How a text is worded: as it is written (the boxes, the page, the documents) or for the ear (a voice reading it
// aloud), where a translation may spell out for the voice what it cannot read, as Japanese is spelt in kana for
// espeak-ng, which names each kanji "Chinese letter". A text built from messages takes a Wording and asks its words
// through it, so that the one code makes both; tools/translations gives every message asked that way a second entry
// in the context "spoken" for its translator.
#pragma once

#include <string_view>

struct Wording {
    std::string_view (*worded)(std::string_view message);
    std::string_view (*wordedCount)(std::string_view one, std::string_view many, unsigned long count);
};

// The player's language as it is written (translated, translatedCount).
extern const Wording kWritten;
// The player's language for the ear: the translation in the context "spoken" where the language has one, else the
// written one.
extern const Wording kSpoken;
