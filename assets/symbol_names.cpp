// The pictures' spoken names, one per symbol row of the sprite sheet (assets/maps/sprites.txt draws the rows): short,
// each unlike the others in sound, as a player hears them hundreds of times.
#include "symbol_names.h"

#include <array>

#include "language/translation.h"

namespace {

constexpr int kSymbolSize = 32;

// In the player's language, each looked up as it is said: the language is chosen once, before the first sentence.
std::array<std::string_view, 10> names() {
    return {
        // TRANSLATORS: a picture's spoken name; a head with spiky green hair, eyes shut, tongue out.
        translatedIn("spoken", "Spiky"),
        // TRANSLATORS: a picture's spoken name; a girl with long dark grey hair and a small red hair ornament.
        translatedIn("spoken", "Hairpin"),
        // TRANSLATORS: a picture's spoken name; a cat's face with long whiskers and a red emblem.
        translatedIn("spoken", "Cat"),
        // TRANSLATORS: a picture's spoken name; a smiling face with blue hair.
        translatedIn("spoken", "Blue"),
        // TRANSLATORS: a picture's spoken name; the magnifier, the item that slows its reel.
        translatedIn("spoken", "Magnifier"),
        // TRANSLATORS: a picture's spoken name; a green armoured monster head with red eyes.
        translatedIn("spoken", "Monster"),
        // TRANSLATORS: a picture's spoken name; a face with short brown hair.
        translatedIn("spoken", "Brown"),
        // TRANSLATORS: a picture's spoken name; a blue hooded head with a yellow visor and a toothy grin.
        translatedIn("spoken", "Visor"),
        // TRANSLATORS: a picture's spoken name; a smiling, blushing girl with dark grey hair.
        translatedIn("spoken", "Rosy"),
        // TRANSLATORS: a picture's spoken name; the bomb, the item that speeds its reel up.
        translatedIn("spoken", "Bomb"),
    };
}

}  // namespace

std::string_view symbolName(std::int16_t position) {
    // The pay line is 16 rows into the window; the strip is a ring of ten symbols, and negative positions count back.
    const auto all = names();
    const int row = (position + kSymbolSize / 2) / kSymbolSize - ((position + kSymbolSize / 2) % kSymbolSize < 0);
    const int ring = static_cast<int>(all.size());
    return all[static_cast<std::size_t>((row % ring + ring) % ring)];
}
