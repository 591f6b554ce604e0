// Answers the end-to-end scripts' pixel questions about screenshots, read from the PNG files themselves.
//
// Usage (boxes are X Y W H, colours R G B, counts printed on standard output):
//   shot_probe count SHOT X Y W H R G B          pixels of the box that have the colour
//   shot_probe differ A B [X Y W H]              pixels that differ between two pictures, in the box or everywhere
//   shot_probe differ-outside A B X Y W H...     pixels that differ outside all of the boxes
//   shot_probe ink SHOT REFERENCE X Y W H        pixels of the box black in SHOT but not in REFERENCE
//   shot_probe mixed-blocks SHOT N               N x N blocks (from the top-left corner) not one colour throughout
//   shot_probe same SHOT X Y W H SHEET SX SY     exit status 0 when the box is SHEET's area at (SX, SY) exactly
//   shot_probe size SHOT                         the picture's size as WxH
//   shot_probe find SHOT PICTURE                 "X Y", the first place (row by row) where SHOT shows PICTURE exactly;
//                                                exit status 1 when it shows it nowhere
// Pixels of a box that fall outside a picture are not counted; pictures compared whole must be the same size.
// A malformed request or an unreadable picture prints why on standard error and exits with status 2.
//
// The pictures are read with libpng's simplified interface: it takes whichever PNG ImageMagick chose to write
// (palette, grey or RGB) and hands back plain 8-bit RGB, so the probe reads the very files kept for a person to look
// at, with no conversion step and no decoder of our own to get wrong.
#include <png.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    png_byte r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Shot {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row by row from the top-left corner

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

constexpr Rgb kBlack{0, 0, 0};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "shot_probe: %s\n", why.c_str());
    std::exit(2);
}

Shot readPng(const char* path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) fail(std::string(path) + ": " + image.message);
    // Sixteen-bit files would be taken as linear light and converted, so the colours read would not be the file's.
    if (image.format & PNG_FORMAT_FLAG_LINEAR) {
        png_image_free(&image);
        fail(std::string(path) + ": 16 bits per channel; the screenshots are expected in 8");
    }
    image.format = PNG_FORMAT_RGB;
    Shot shot;
    shot.width = static_cast<int>(image.width);
    shot.height = static_cast<int>(image.height);
    shot.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, shot.pixels.data(), 0, nullptr))
        fail(std::string(path) + ": " + image.message);
    return shot;
}

int number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        fail("not a whole number: '" + std::string(text) + "'");
    return value;
}

png_byte channel(std::string_view text) {
    const int value = number(text);
    if (value < 0 || value > 255) fail("a colour channel runs from 0 to 255: " + std::string(text));
    return static_cast<png_byte>(value);
}

Area area(std::span<char* const> four) { return {number(four[0]), number(four[1]), number(four[2]), number(four[3])}; }

// Calls visit(x, y) for each pixel of the box that lies within the picture.
template <typename Visit>
void eachPixel(const Shot& shot, Area box, Visit visit) {
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            if (shot.inside(x, y)) visit(x, y);
}

Area whole(const Shot& shot) { return {0, 0, shot.width, shot.height}; }

void requireSameSize(const Shot& a, const Shot& b) {
    if (a.width != b.width || a.height != b.height)
        fail("the pictures differ in size: " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " +
             std::to_string(b.width) + "x" + std::to_string(b.height));
}

long countColour(const Shot& shot, Area box, Rgb colour) {
    long n = 0;
    eachPixel(shot, box, [&](int x, int y) { n += shot.at(x, y) == colour; });
    return n;
}

// Counts the pixels of the box where a and b differ, leaving out any pixel inside one of the excluded boxes.
long differences(const Shot& a, const Shot& b, Area box, const std::vector<Area>& excluded = {}) {
    long n = 0;
    eachPixel(a, box, [&](int x, int y) {
        for (const Area& skip : excluded)
            if (skip.contains(x, y)) return;
        n += b.inside(x, y) && !(a.at(x, y) == b.at(x, y));
    });
    return n;
}

long ink(const Shot& shot, const Shot& reference, Area box) {
    long n = 0;
    eachPixel(shot, box, [&](int x, int y) {
        n += shot.at(x, y) == kBlack && reference.inside(x, y) && !(reference.at(x, y) == kBlack);
    });
    return n;
}

long mixedBlocks(const Shot& shot, int size) {
    if (size < 1) fail("a block is at least 1 pixel wide");
    long n = 0;
    for (int by = 0; by < shot.height; by += size)
        for (int bx = 0; bx < shot.width; bx += size) {
            bool mixed = false;
            eachPixel(shot, {bx, by, size, size},
                      [&](int x, int y) { mixed = mixed || !(shot.at(x, y) == shot.at(bx, by)); });
            n += mixed;
        }
    return n;
}

bool same(const Shot& shot, Area box, const Shot& sheet, int sheetX, int sheetY) {
    for (int j = 0; j < box.h; ++j)
        for (int i = 0; i < box.w; ++i) {
            const int x = box.x + i, y = box.y + j, sx = sheetX + i, sy = sheetY + j;
            if (!shot.inside(x, y) || !sheet.inside(sx, sy) || !(shot.at(x, y) == sheet.at(sx, sy))) return false;
        }
    return true;
}

// The first top-left corner, row by row, at which the picture lies in the shot pixel for pixel.
std::optional<std::pair<int, int>> find(const Shot& shot, const Shot& picture) {
    for (int y = 0; y + picture.height <= shot.height; ++y)
        for (int x = 0; x + picture.width <= shot.width; ++x)
            if (shot.at(x, y) == picture.at(0, 0) && same(shot, {x, y, picture.width, picture.height}, picture, 0, 0))
                return std::pair{x, y};
    return std::nullopt;
}

void expectArguments(std::span<char* const> args, std::size_t count, const char* usage) {
    if (args.size() != count) fail(std::string("usage: shot_probe ") + usage);
}

int run(std::span<char* const> args) {
    if (args.empty()) fail("usage: shot_probe count|differ|differ-outside|find|ink|mixed-blocks|same|size ...");
    const std::string_view command = args[0];
    args = args.subspan(1);
    if (command == "count") {
        expectArguments(args, 8, "count SHOT X Y W H R G B");
        std::printf("%ld\n", countColour(readPng(args[0]), area(args.subspan(1, 4)),
                                         {channel(args[5]), channel(args[6]), channel(args[7])}));
    } else if (command == "differ") {
        if (args.size() != 2 && args.size() != 6) fail("usage: shot_probe differ A B [X Y W H]");
        const Shot a = readPng(args[0]), b = readPng(args[1]);
        if (args.size() == 2) requireSameSize(a, b);
        std::printf("%ld\n", differences(a, b, args.size() == 6 ? area(args.subspan(2, 4)) : whole(a)));
    } else if (command == "differ-outside") {
        if (args.size() < 2 || (args.size() - 2) % 4 != 0) fail("usage: shot_probe differ-outside A B X Y W H...");
        const Shot a = readPng(args[0]), b = readPng(args[1]);
        requireSameSize(a, b);
        std::vector<Area> excluded;
        for (std::size_t i = 2; i < args.size(); i += 4) excluded.push_back(area(args.subspan(i, 4)));
        std::printf("%ld\n", differences(a, b, whole(a), excluded));
    } else if (command == "ink") {
        expectArguments(args, 6, "ink SHOT REFERENCE X Y W H");
        std::printf("%ld\n", ink(readPng(args[0]), readPng(args[1]), area(args.subspan(2, 4))));
    } else if (command == "mixed-blocks") {
        expectArguments(args, 2, "mixed-blocks SHOT N");
        std::printf("%ld\n", mixedBlocks(readPng(args[0]), number(args[1])));
    } else if (command == "same") {
        expectArguments(args, 8, "same SHOT X Y W H SHEET SX SY");
        const bool equal =
            same(readPng(args[0]), area(args.subspan(1, 4)), readPng(args[5]), number(args[6]), number(args[7]));
        return equal ? 0 : 1;
    } else if (command == "find") {
        expectArguments(args, 2, "find SHOT PICTURE");
        const auto at = find(readPng(args[0]), readPng(args[1]));
        if (!at) return 1;
        std::printf("%d %d\n", at->first, at->second);
    } else if (command == "size") {
        expectArguments(args, 1, "size SHOT");
        const Shot shot = readPng(args[0]);
        std::printf("%dx%d\n", shot.width, shot.height);
    } else {
        fail("unknown question '" + std::string(command) + "'");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(std::span<char* const>(argv + 1, static_cast<std::size_t>(argc - 1))); }
