// How one frame of the window is composed from the state of Form1's controls.
#pragma once

#include <SDL2/SDL_surface.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>

#include "controls.h"

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A software surface in the one pixel format frames are composed in: 32 bits, so that enlarging copies words.
SurfacePtr newFrameSurface(int w, int h);

// Copies a whole picture onto a 32-bit surface with its top-left corner at (left, top).
void copyPicture(const Picture& picture, SDL_Surface& target, int left, int top);

// Draws frames; owns the two fonts. Without a usable font the texts are simply left out.
class FormPainter {
public:
    FormPainter();
    ~FormPainter();
    FormPainter(const FormPainter&) = delete;
    FormPainter& operator=(const FormPainter&) = delete;

    bool hasCounterFont() const { return counterFont_ != nullptr; }

    // Composes the whole client area from the state alone into a 32-bit software framebuffer of the form's size.
    void paint(const FormState& state, SDL_Surface& framebuffer) const;

private:
    // A text as last rendered. A spin presents twenty frames a second and the texts seldom change between them,
    // so each place keeps its rendering until its text or colour does.
    struct RenderedText {
        std::string text;
        Colour colour;
        SurfacePtr ink;
    };
    SDL_Surface* render(RenderedText& place, TTF_Font* font, const std::string& text, Colour colour) const;

    void paintCounter(RenderedText& place, const std::string& text, const Box& box, SDL_Surface& framebuffer) const;
    void paintStartButton(const FormState& state, SDL_Surface& framebuffer) const;

    bool ttfReady_ = false;
    TTF_Font* counterFont_ = nullptr;
    TTF_Font* captionFont_ = nullptr;
    mutable RenderedText record_, score_, caption_, etch_;
};
