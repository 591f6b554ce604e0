// Drawing on a 32-bit surface within a part of it: the few primitives Form1 and the desktop's own box are drawn with.
#pragma once

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdint>

#include "assets/picture.h"
#include "dirty_region.h"
#include "game/layout.h"
#include "ui/text/text_mask.h"

// A surface, and the part of it that drawing may change.
struct Canvas {
    SDL_Surface& target;
    Box area;  // within the surface
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kLight{223, 223, 223};   // the outer top-left edge of a raised button
inline constexpr Colour kShadow{128, 128, 128};  // the inner bottom-right edge, and a disabled caption

inline std::uint32_t pixelOf(const SDL_Surface& target, Colour c) { return SDL_MapRGB(target.format, c.r, c.g, c.b); }

inline std::uint32_t* rowOf(SDL_Surface& target, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch);
}

// Row by row: SDL_FillRect's streaming stores are slow on rows this short.
inline void fill(const Canvas& canvas, const Box& box, Colour c) {
    const Box part = overlapOf(box, canvas.area);
    const std::uint32_t pixel = pixelOf(canvas.target, c);
    for (int y = part.y; y < part.y + part.h; ++y) std::fill_n(rowOf(canvas.target, y) + part.x, part.w, pixel);
}

// A one-pixel frame; the top and left sides in one colour, the bottom and right in another.
inline void frame(const Canvas& canvas, const Box& box, Colour topLeft, Colour bottomRight) {
    fill(canvas, {box.x, box.y, box.w - 1, 1}, topLeft);
    fill(canvas, {box.x, box.y, 1, box.h - 1}, topLeft);
    fill(canvas, {box.x, box.y + box.h - 1, box.w, 1}, bottomRight);
    fill(canvas, {box.x + box.w - 1, box.y, 1, box.h}, bottomRight);
}

// A push button's two-pixel edges: raised, or pressed in.
inline void pushButtonEdges(const Canvas& canvas, const Box& box, bool sunken) {
    if (sunken) {
        frame(canvas, box, kBlack, kBlack);
        frame(canvas, box.inset(1), kShadow, kShadow);
    } else {
        frame(canvas, box, kLight, kBlack);
        frame(canvas, box.inset(1), kWhite, kShadow);
    }
}

// Sets the pixels under a mask's ink to one colour, the mask's top-left corner at (left, top).
inline void drawInk(const Canvas& canvas, const TextMask& mask, int left, int top, Colour c) {
    const Box part = overlapOf({left, top, mask.width, mask.height}, canvas.area);
    const std::uint32_t pixel = pixelOf(canvas.target, c);
    for (int y = part.y; y < part.y + part.h; ++y) {
        std::uint32_t* row = rowOf(canvas.target, y);
        for (int x = part.x; x < part.x + part.w; ++x)
            if (mask.at(x - left, y - top)) row[x] = pixel;
    }
}
