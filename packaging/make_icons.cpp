// Writes one icon-theme PNG: a BMP picture enlarged by a whole number, every pixel an exact square, so it stays crisp.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "packaging/icon_png.h"

int main(int argc, char** argv) {
    const int factor = argc == 4 ? std::atoi(argv[3]) : 0;
    if (factor < 1 || factor > 16) {
        std::fprintf(stderr, "usage: make_icons PICTURE.bmp OUTPUT.png FACTOR (a whole number, 1 to 16)\n");
        return 2;
    }
    const std::optional<Picture> picture = readPictureFile(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "make_icons: %s is not a picture\n", argv[1]);
        return 1;
    }
    std::string failure;
    const std::vector<std::uint8_t> png = iconPng(*picture, factor, failure);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s: %s\n", argv[2], failure.c_str());
        return 1;
    }
    return 0;
}
