// The icons' PNG encoding through libpng's simplified interface, shared by the icon makers of every platform.
#include "icon_png.h"

#include <png.h>

#include <fstream>
#include <iterator>

std::optional<Picture> readPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bmp{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decodeBmp(bmp);
}

std::vector<std::uint8_t> iconPng(const Picture& picture, int factor, std::string& failure, int side, Colour ground) {
    const int width = side > 0 ? side : picture.width * factor;
    const int height = side > 0 ? side : picture.height * factor;
    if (width < picture.width * factor || height < picture.height * factor) {
        failure = "the enlarged picture does not fit a " + std::to_string(side) + " px square";
        return {};
    }
    const int left = (width - picture.width * factor) / 2;
    const int top = (height - picture.height * factor) / 2;
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<std::size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int px = x - left, py = y - top;
            const bool inside = px >= 0 && py >= 0 && px < picture.width * factor && py < picture.height * factor;
            const Colour c = inside ? picture.at(px / factor, py / factor) : ground;
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    // No setjmp error handling in this interface, and no time stamp in what it writes.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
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
