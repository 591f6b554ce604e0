// How one frame of the window is composed from the state of Form1's controls.
#pragma once

#include <SDL2/SDL_surface.h>

#include <memory>
#include <optional>
#include <string>

#include "controls.h"
#include "dirty_region.h"
#include "ui/text/text_face.h"

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The one pixel format frames are composed in: 32 bits, so that enlarging copies words.
inline constexpr Uint32 kFramePixelFormat = SDL_PIXELFORMAT_RGB888;
// A software surface in that format.
SurfacePtr newFrameSurface(int w, int h);

// Copies a whole picture onto a 32-bit surface with its top-left corner at (left, top).
void copyPicture(const Picture& picture, SDL_Surface& target, int left, int top);

struct Canvas;

// Draws frames; owns the counters' face, baked into the program when it was built.
class FormPainter {
public:
    FormPainter();

    // Composes the area of the client area (all of it unless told) from the state alone into a 32-bit software
    // framebuffer of the form's size; nothing outside the area changes.
    void paint(const FormState& state, SDL_Surface& framebuffer, const Box& area = kWholeForm) const;

private:
    // A counter as its label last showed it. A spin presents twenty frames a second and the counters seldom change
    // between them, so each label keeps its pixels until its text does.
    struct ShownCounter {
        std::optional<std::string> text;  // nothing until first drawn
        TextMask pixels;
    };
    // The caption never changes, so the button's inside is drawn once, when the window opens, in its two places:
    // centred, and one pixel down and right (pressed in, or a disabled caption's etch).
    struct CaptionPlaces {
        TextMask centred, downRight;
    };

    void paintCounter(ShownCounter& label, const std::string& text, const Box& box, const Canvas& canvas) const;
    void paintStartButton(const FormState& state, const Canvas& canvas) const;

    TextFace counterFace_;
    CaptionPlaces caption_;
    mutable ShownCounter record_, score_;
};
