// Decoding and encoding of the uncompressed BMP files that hold the game's pictures.
#include "picture.h"

#include <algorithm>
#include <stdexcept>

Picture::Picture(int w, int h, Colour fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

std::vector<Colour> Picture::palette() const {
    std::vector<Colour> colours;
    for (Colour c : pixels)
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    return colours;
}

namespace {

std::uint32_t readLe(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

void writeLe(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

}  // namespace

std::optional<Picture> decodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    const std::uint32_t dataOffset = readLe(bytes, 10, 4);
    const std::uint32_t headerSize = readLe(bytes, 14, 4);
    const auto width = static_cast<std::int32_t>(readLe(bytes, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(readLe(bytes, 22, 4));
    const std::uint32_t bitsPerPixel = readLe(bytes, 28, 2);
    const std::uint32_t compression = readLe(bytes, 30, 4);
    std::uint32_t paletteSize = readLe(bytes, 46, 4);
    if (headerSize < kInfoHeader || compression != 0 || width <= 0 || width > 4096 || rawHeight == 0 ||
        rawHeight < -4096 || rawHeight > 4096)
        return std::nullopt;
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24) return std::nullopt;
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;

    std::vector<Colour> palette;
    if (bitsPerPixel != 24) {
        if (paletteSize == 0) paletteSize = 1u << bitsPerPixel;
        if (paletteSize > (1u << bitsPerPixel)) return std::nullopt;
        const std::size_t paletteAt = kFileHeader + headerSize;
        if (paletteAt + 4 * paletteSize > bytes.size()) return std::nullopt;
        for (std::uint32_t i = 0; i < paletteSize; ++i) {
            const std::size_t at = paletteAt + 4 * i;
            palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
        }
    }

    const std::size_t stride = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    if (dataOffset > bytes.size() || (bytes.size() - dataOffset) / stride < static_cast<std::size_t>(height))
        return std::nullopt;

    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = dataOffset + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            if (bitsPerPixel == 24) {
                const std::size_t at = row + 3 * ux;
                picture.set(x, y, {bytes[at + 2], bytes[at + 1], bytes[at]});
                continue;
            }
            const std::uint8_t packed = bitsPerPixel == 8 ? bytes[row + ux] : bytes[row + ux / 2];
            const std::size_t index = bitsPerPixel == 8 ? packed : (ux % 2 == 0 ? packed >> 4 : packed & 0x0F);
            if (index >= palette.size()) return std::nullopt;
            picture.set(x, y, palette[index]);
        }
    }
    return picture;
}

std::vector<std::uint8_t> encodeBmp16(const Picture& picture) {
    const std::vector<Colour> palette = picture.palette();
    if (palette.size() > 16) throw std::invalid_argument("a 16-colour BMP cannot hold more than 16 colours");
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    const std::uint32_t stride = ((width * 4 + 31) / 32) * 4;
    const std::uint32_t dataOffset = kFileHeader + kInfoHeader + 16 * 4;

    std::vector<std::uint8_t> out{'B', 'M'};
    writeLe(out, dataOffset + stride * height, 4);
    writeLe(out, 0, 4);
    writeLe(out, dataOffset, 4);
    writeLe(out, kInfoHeader, 4);
    writeLe(out, width, 4);
    writeLe(out, height, 4);
    writeLe(out, 1, 2);   // planes
    writeLe(out, 4, 2);   // bits per pixel
    writeLe(out, 0, 4);   // no compression
    writeLe(out, stride * height, 4);
    writeLe(out, 3780, 4);  // 96 dpi
    writeLe(out, 3780, 4);
    writeLe(out, 16, 4);  // colours in the palette
    writeLe(out, 0, 4);
    for (std::size_t i = 0; i < 16; ++i) {
        const Colour c = i < palette.size() ? palette[i] : Colour{};
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            const auto index = static_cast<std::uint8_t>(
                std::find(palette.begin(), palette.end(), picture.at(x, y)) - palette.begin());
            row[static_cast<std::size_t>(x) / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
