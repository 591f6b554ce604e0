// Writes one icon PNG: a BMP picture enlarged by a whole number, every pixel an exact square, so it stays crisp;
// optionally centred on a larger square of one colour (a maskable web icon, whose edges a phone may cut away).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "assets/icon_png.h"

namespace {

// "RRGGBB" as a colour.
std::optional<Colour> colourFrom(const char* hex) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex, &end, 16);
    if (std::strlen(hex) != 6 || *end != '\0') return std::nullopt;
    return Colour{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)};
}

}  // namespace

int main(int argc, char** argv) {
    const int factor = argc == 4 || argc == 6 ? std::atoi(argv[3]) : 0;
    const int side = argc == 6 ? std::atoi(argv[4]) : 0;
    const std::optional<Colour> ground = argc == 6 ? colourFrom(argv[5]) : Colour{};
    if (factor < 1 || factor > 16 || side < 0 || side > 4096 || !ground) {
        std::fprintf(stderr, "usage: make_icons PICTURE.bmp OUTPUT.png FACTOR [SIDE RRGGBB]\n"
                             "  FACTOR a whole number, 1 to 16; with SIDE and RRGGBB the enlarged picture is centred\n"
                             "  on a SIDE x SIDE square of that colour\n");
        return 2;
    }
    const std::optional<Picture> picture = readPictureFile(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "make_icons: %s is not a picture\n", argv[1]);
        return 1;
    }
    std::string failure;
    const std::vector<std::uint8_t> png = iconPng(*picture, factor, failure, side, *ground);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s: %s\n", argv[2], failure.c_str());
        return 1;
    }
    return 0;
}
