// The icons' PNG encoding through libpng's simplified interface, shared by the Linux and Windows icon makers.
#include "icon_png.h"

#include <png.h>

#include <fstream>
#include <iterator>

std::optional<Picture> readPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bmp{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decodeBmp(bmp);
}

std::vector<std::uint8_t> iconPng(const Picture& picture, int factor, std::string& failure) {
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<std::size_t>(picture.width * factor * picture.height * factor * 3));
    for (int y = 0; y < picture.height * factor; ++y)
        for (int x = 0; x < picture.width * factor; ++x) {
            const Colour c = picture.at(x / factor, y / factor);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    // No setjmp error handling in this interface, and no time stamp in what it writes.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width * factor);
    image.height = static_cast<png_uint_32>(picture.height * factor);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        failure = image.message;
        return {};
    }
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
        failure = image.message;
        return {};
    }
    png.resize(size);
    return png;
}
