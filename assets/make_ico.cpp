// Writes the Windows program's icon file: several sizes, each a BMP picture enlarged by a whole number and stored
// as PNG, which Windows reads in icons of every size since Vista.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "assets/icon_png.h"

namespace {

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: make_ico OUTPUT.ico PICTURE.bmp FACTOR [PICTURE.bmp FACTOR]...\n");
        return 2;
    }
    std::vector<std::vector<std::uint8_t>> images;
    std::vector<int> sides;
    for (int at = 2; at < argc; at += 2) {
        const std::optional<Picture> picture = readPictureFile(argv[at]);
        const int factor = std::atoi(argv[at + 1]);
        std::string failure;
        if (!picture || factor < 1 || picture->width != picture->height || picture->width * factor > 256) {
            std::fprintf(stderr, "make_ico: %s is not a square picture that fits 256 px at %s times\n", argv[at],
                         argv[at + 1]);
            return 1;
        }
        images.push_back(iconPng(*picture, factor, failure));
        sides.push_back(picture->width * factor);
        if (images.back().empty()) {
            std::fprintf(stderr, "make_ico: %s\n", failure.c_str());
            return 1;
        }
    }
    // The icon directory: a header, one entry per image (a side of 256 is written as 0), then the images.
    std::vector<std::uint8_t> ico;
    putLittleEndian(ico, 0, 2);
    putLittleEndian(ico, 1, 2);
    putLittleEndian(ico, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        putLittleEndian(ico, static_cast<std::uint32_t>(sides[i] % 256), 1);
        putLittleEndian(ico, static_cast<std::uint32_t>(sides[i] % 256), 1);
        putLittleEndian(ico, 0, 2);   // no palette, reserved
        putLittleEndian(ico, 1, 2);   // planes
        putLittleEndian(ico, 32, 2);  // bits per pixel
        putLittleEndian(ico, static_cast<std::uint32_t>(images[i].size()), 4);
        putLittleEndian(ico, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) ico.insert(ico.end(), image.begin(), image.end());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
