// A one-bit picture of rendered text, and the window of it a fixed-size box shows.
#pragma once

#include <cstdint>
#include <vector>

// Ink or no ink for each pixel; text is drawn unsmoothed, so nothing in between.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // row by row from the top-left corner, 1 where there is ink

    TextMask() = default;
    TextMask(int w, int h) : width(w), height(h), ink(static_cast<std::size_t>(w * h), 0) {}

    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
    void mark(int x, int y) { ink[static_cast<std::size_t>(y * width + x)] = 1; }
    friend bool operator==(const TextMask&, const TextMask&) = default;
};

// What a boxWidth × boxHeight box shows of `text` placed with its top-left corner at (left, top) of the box:
// labels and captions clip their text to their own rectangle.
TextMask placeInBox(const TextMask& text, int boxWidth, int boxHeight, int left, int top);
