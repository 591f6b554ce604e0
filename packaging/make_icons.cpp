// Writes one icon-theme PNG: a BMP picture enlarged by a whole number, every pixel an exact square, so it stays crisp.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/picture.h"

namespace {

std::vector<png_byte> enlarged(const Picture& picture, int factor) {
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<std::size_t>(picture.width * factor * picture.height * factor * 3));
    for (int y = 0; y < picture.height * factor; ++y)
        for (int x = 0; x < picture.width * factor; ++x) {
            const Colour c = picture.at(x / factor, y / factor);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    const int factor = argc == 4 ? std::atoi(argv[3]) : 0;
    if (factor < 1 || factor > 16) {
        std::fprintf(stderr, "usage: make_icons PICTURE.bmp OUTPUT.png FACTOR (a whole number, 1 to 16)\n");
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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture->width * factor);
    image.height = static_cast<png_uint_32>(picture->height * factor);
    image.format = PNG_FORMAT_RGB;
    const std::vector<png_byte> rgb = enlarged(*picture, factor);
    if (!png_image_write_to_file(&image, argv[2], 0, rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "make_icons: cannot write %s: %s\n", argv[2], image.message);
        return 1;
    }
    return 0;
}
