// How one frame of the window is composed from the state of Form1's controls.
#pragma once

#include <SDL2/SDL_surface.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "sdl_controls.h"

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
    void paintCounter(const std::string& text, const Box& box, SDL_Surface& framebuffer) const;
    void paintStartButton(const FormState& state, SDL_Surface& framebuffer) const;

    bool ttfReady_ = false;
    TTF_Font* counterFont_ = nullptr;
    TTF_Font* captionFont_ = nullptr;
};
