// Writes the window icon as square PNGs for the desktop's icon theme, enlarged pixel for pixel so it stays crisp.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t crc32(const Bytes& data, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(Bytes& png, const char* type, const Bytes& body) {
    putBigEndian(png, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    putBigEndian(png, crc32(png, start));
}

// A zlib stream of stored (uncompressed) blocks: icons are small, and this needs no compression library.
// Every icon has rows, so there is always at least one block.
Bytes storedZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        out.push_back(at + length == raw.size() ? 1 : 0);  // the last block says so
        const auto len = static_cast<std::uint16_t>(length);
        out.insert(out.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                               static_cast<std::uint8_t>(~len), static_cast<std::uint8_t>(~len >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

Bytes encodePng(const Picture& picture, int size) {
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < size; ++x) {
            const Colour c = picture.at(x * picture.width / size, y * picture.height / size);
            raw.insert(raw.end(), {c.r, c.g, c.b});
        }
    }
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(size));
    putBigEndian(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons ICON.bmp OUTPUT-DIR\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes bmp{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<Picture> icon = decodeBmp(bmp);
    if (!icon) {
        std::fprintf(stderr, "make_icons: %s is not a picture\n", argv[1]);
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const Bytes png = encodePng(*icon, size);
        const std::string path = std::string(argv[2]) + "/plimzo-" + std::to_string(size) + ".png";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
