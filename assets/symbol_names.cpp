// The pictures' spoken names, one per symbol row of the sprite sheet (assets/maps/sprites.txt draws the rows): short,
// each unlike the others in sound, as a player hears them hundreds of times.
#include "symbol_names.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 10> kNames{
    "Spiky",      // row 0: a head with spiky green hair, eyes shut, tongue out
    "Hairpin",    // row 1: a girl with long dark grey hair and a small red hair ornament
    "Cat",        // row 2: a cat's face with long whiskers and a red emblem
    "Blue",       // row 3: a smiling face with blue hair
    "Magnifier",  // row 4: the slow-down item
    "Monster",    // row 5: a green armoured monster head with red eyes
    "Brown",      // row 6: a face with short brown hair
    "Visor",      // row 7: a blue hooded head with a yellow visor and a toothy grin
    "Rosy",       // row 8: a smiling, blushing girl with dark grey hair
    "Bomb",       // row 9: the speed-up item
};

constexpr int kSymbolSize = 32;

}  // namespace

std::string_view symbolName(std::int16_t position) {
    // The pay line is 16 rows into the window; the strip is a ring of ten symbols, and negative positions count back.
    const int row = (position + kSymbolSize / 2) / kSymbolSize - ((position + kSymbolSize / 2) % kSymbolSize < 0);
    const int ring = static_cast<int>(kNames.size());
    return kNames[static_cast<std::size_t>((row % ring + ring) % ring)];
}
