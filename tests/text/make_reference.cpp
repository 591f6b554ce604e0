// One-off: writes the reference fixtures of the window's text as SDL2_ttf (Solid mode) drew it.
//
// Built against the window code of the SDL2_ttf era (commit 44c5802), so the labels and the caption are composed by
// that window's own FormPainter; see the commit message for the command. Usage: make_reference OUTPUT_DIRECTORY
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ui/fonts.h"
#include "ui/sdl_form.h"

namespace {

// A ground colour no text is drawn in, so every other pixel of a crop is ink.
constexpr Colour kGround{1, 2, 3};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kWhite{255, 255, 255};

Colour pixelAt(SDL_Surface& s, int x, int y) {
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
    Colour c;
    SDL_GetRGB(p, s.format, &c.r, &c.g, &c.b);
    return c;
}

void writeBlock(std::ofstream& out, const std::string& header, int w, int h,
                const std::function<bool(int, int)>& inked) {
    out << header << ' ' << w << 'x' << h << '\n';
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) out << (inked(x, y) ? '#' : '.');
        out << '\n';
    }
}

// The bare surface TTF_RenderUTF8_Solid gives: palette index 0 is the transparent background.
void writeSurface(std::ofstream& out, TTF_Font* font, const std::string& text, const std::string& face) {
    SDL_Surface* s = TTF_RenderUTF8_Solid(font, text.c_str(), SDL_Color{0, 0, 0, 255});
    writeBlock(out, "text \"" + text + "\" " + face, s->w, s->h, [s](int x, int y) {
        return static_cast<Uint8*>(s->pixels)[y * s->pitch + x] != 0;
    });
    SDL_FreeSurface(s);
}

// A box of a frame painted by the window, with the pixels of one colour as ink.
void writeCrop(std::ofstream& out, const std::string& header, SDL_Surface& frame, const Box& box, Colour ink) {
    writeBlock(out, header, box.w, box.h,
               [&](int x, int y) { return pixelAt(frame, box.x + x, box.y + y) == ink; });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;

    const std::string counterFace = "IPAGothic 12pt bold 96dpi", captionFace = "IPAPGothic 9pt 96dpi";
    TTF_Font* counter = TTF_OpenFontDPI(findFontFile(kFixedGothic)->c_str(), 12, 96, 96);
    TTF_SetFontStyle(counter, TTF_STYLE_BOLD);
    TTF_Font* caption = TTF_OpenFontDPI(findFontFile(kProportionalGothic)->c_str(), 9, 96, 96);

    // Every glyph a counter can show, and strings that put every digit in every place of a right-aligned label.
    std::vector<std::string> strings = {"-32768", "32767", "0", "20", "-1", "1234567890"};
    const std::string digits = "0123456789";
    for (std::size_t k = 0; k < 10; ++k) strings.push_back("-" + (digits + digits).substr(k, 5));

    FormPainter painter;
    FormState state;
    state.form1 = Picture(state.form1.width, state.form1.height, kGround);
    SurfacePtr frame = newFrameSurface(state.form1.width, state.form1.height);

    std::ofstream counterOut(dir + "/counter.txt");
    counterOut << "# The counters as SDL2_ttf 2.20.1 drew them: bare renderings, then the 49x17 label as the window "
                  "showed it.\n";
    for (char c : std::string("0123456789-")) writeSurface(counterOut, counter, std::string(1, c), counterFace);
    for (const auto& text : strings) {
        writeSurface(counterOut, counter, text, counterFace);
        state.record = text;
        painter.paint(state, *frame);
        writeCrop(counterOut, "label \"" + text + "\" " + counterFace, *frame, kRecordBox, kBlack);
    }

    std::ofstream captionOut(dir + "/caption.txt");
    captionOut << "# The start button's caption as SDL2_ttf 2.20.1 drew it: the bare rendering, then the 13x13 inside "
                  "of the button in each look.\n";
    writeSurface(captionOut, caption, "O", captionFace);
    const Box inside{kStartBox.x + 2, kStartBox.y + 2, kStartBox.w - 4, kStartBox.h - 4};
    struct Look {
        const char* name;
        bool enabled, sunken;
        Colour ink;
    };
    for (const Look& look : {Look{"raised ink", true, false, kBlack}, Look{"pressed ink", true, true, kBlack},
                             Look{"disabled ink", false, false, kGrey}, Look{"disabled etch", false, false, kWhite}}) {
        state.startEnabled = look.enabled;
        state.startSunken = look.sunken;
        painter.paint(state, *frame);
        writeCrop(captionOut, std::string("button \"O\" ") + look.name + ' ' + captionFace, *frame, inside, look.ink);
    }

    TTF_CloseFont(counter);
    TTF_CloseFont(caption);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
