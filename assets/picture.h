// A small RGB picture in memory, and the 16-colour BMP files the game's pictures are kept in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Colour, Colour) = default;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row by row from the top-left corner

    Picture() = default;
    Picture(int w, int h, Colour fill = {});

    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    void set(int x, int y, Colour c) { pixels[static_cast<std::size_t>(y * width + x)] = c; }
    std::vector<Colour> palette() const;  // the distinct colours, in order of first appearance
    friend bool operator==(const Picture&, const Picture&) = default;
};

// Reads an uncompressed BMP of 4, 8 or 24 bits per pixel, bottom-up or top-down.
// Anything else, or a truncated file, gives nothing.
std::optional<Picture> decodeBmp(std::span<const std::uint8_t> bytes);

// Writes a 4-bit (16-colour) BMP. Throws std::invalid_argument when the picture has more than 16 colours.
std::vector<std::uint8_t> encodeBmp16(const Picture& picture);
