// Writes one icon PNG: a BMP picture enlarged by a whole number, every pixel an exact square, so it stays crisp;
// optionally centred on a larger square of one colour (a maskable web icon, whose edges a phone may cut away).
#include <png.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/picture.h"

namespace {

// The picture enlarged by factor in the middle of a width x height field of ground, at least the enlarged size.
std::vector<png_byte> enlarged(const Picture& picture, int factor, int width, int height, Colour ground) {
    const int left = (width - picture.width * factor) / 2;
    const int top = (height - picture.height * factor) / 2;
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<std::size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int px = x - left;
            const int py = y - top;
            const bool inside = px >= 0 && py >= 0 && px < picture.width * factor && py < picture.height * factor;
            const Colour c = inside ? picture.at(px / factor, py / factor) : ground;
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    return rgb;
}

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
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bmp{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<Picture> picture = decodeBmp(bmp);
    if (!picture) {
        std::fprintf(stderr, "make_icons: %s is not a picture\n", argv[1]);
        return 1;
    }
    // libpng's simplified interface: no setjmp error handling, and no time stamp in the file, so the output
    // depends only on the picture.
    const int width = side > 0 ? side : picture->width * factor;
    const int height = side > 0 ? side : picture->height * factor;
    if (width < picture->width * factor || height < picture->height * factor) {
        std::fprintf(stderr, "make_icons: %s enlarged %d times does not fit a %d px square\n", argv[1], factor, width);
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    const std::vector<png_byte> rgb = enlarged(*picture, factor, width, height, *ground);
    if (!png_image_write_to_file(&image, argv[2], 0, rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "make_icons: cannot write %s: %s\n", argv[2], image.message);
        return 1;
    }
    return 0;
}
