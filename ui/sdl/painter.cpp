// Composing Form1: the background, the counters, the stop/hold buttons, the start button and the reel display.
#include "painter.h"

#include <algorithm>
#include <memory>

#include "fonts.h"

namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kLight{223, 223, 223};   // the outer top-left edge of a raised button
constexpr Colour kShadow{128, 128, 128};  // the inner bottom-right edge, and a disabled caption
constexpr const char* kStartCaption = "O";

// Text sizes in points, laid out at the 96 pixels an inch the window was designed on.
constexpr int kCounterPoints = 12;
constexpr int kCaptionPoints = 9;
constexpr unsigned kDotsPerInch = 96;

std::uint32_t pixelOf(const SDL_Surface& target, Colour c) { return SDL_MapRGB(target.format, c.r, c.g, c.b); }

// Row by row: SDL_FillRect's streaming stores are slow on rows this short.
void fill(SDL_Surface& target, const Box& box, Colour c) {
    const int left = std::max(box.x, 0), right = std::min(box.x + box.w, target.w);
    const int top = std::max(box.y, 0), bottom = std::min(box.y + box.h, target.h);
    const std::uint32_t pixel = pixelOf(target, c);
    auto* base = static_cast<std::uint8_t*>(target.pixels);
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + y * target.pitch);
        std::fill(row + left, row + right, pixel);
    }
}

// A one-pixel frame; the top and left sides in one colour, the bottom and right in another.
void frame(SDL_Surface& target, const Box& box, Colour topLeft, Colour bottomRight) {
    fill(target, {box.x, box.y, box.w - 1, 1}, topLeft);
    fill(target, {box.x, box.y, 1, box.h - 1}, topLeft);
    fill(target, {box.x, box.y + box.h - 1, box.w, 1}, bottomRight);
    fill(target, {box.x + box.w - 1, box.y, 1, box.h}, bottomRight);
}

TTF_Font* openFont(const char* family, int points, int style) {
    const auto file = findFontFile(family);
    if (!file) return nullptr;
    TTF_Font* font = TTF_OpenFontDPI(file->c_str(), points, kDotsPerInch, kDotsPerInch);
    if (font) TTF_SetFontStyle(font, style);
    return font;
}

// Blits text with its top-left corner at (x, y), drawing nothing outside the clip box.
void blitText(SDL_Surface* text, int x, int y, const Box& clip, SDL_Surface& target) {
    if (!text) return;
    SDL_Rect clipRect{clip.x, clip.y, clip.w, clip.h};
    SDL_SetClipRect(&target, &clipRect);
    SDL_Rect at{x, y, text->w, text->h};
    SDL_BlitSurface(text, nullptr, &target, &at);
    SDL_SetClipRect(&target, nullptr);
}

}  // namespace

SurfacePtr newFrameSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
}

// A picture's pixels are packed R, G, B bytes, so one conversion copies it whole.
static_assert(sizeof(Colour) == 3);
void copyPicture(const Picture& picture, SDL_Surface& target, int left, int top) {
    auto* at = static_cast<std::uint8_t*>(target.pixels) + top * target.pitch + left * 4;
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGB24, picture.pixels.data(), picture.width * 3,
                      target.format->format, at, target.pitch);
}

FormPainter::FormPainter() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) return;
    counterFont_ = openFont(kFixedGothic, kCounterPoints, TTF_STYLE_BOLD);
    captionFont_ = openFont(kProportionalGothic, kCaptionPoints, TTF_STYLE_NORMAL);
}

FormPainter::~FormPainter() {
    if (counterFont_) TTF_CloseFont(counterFont_);
    if (captionFont_) TTF_CloseFont(captionFont_);
    if (ttfReady_) TTF_Quit();
}

void FormPainter::paint(const FormState& state, SDL_Surface& framebuffer) const {
    copyPicture(state.form1, framebuffer, 0, 0);

    paintCounter(record_, state.record, layout::kRecordCounter, framebuffer);
    paintCounter(score_, state.score, layout::kScoreCounter, framebuffer);
    for (std::size_t i = 0; i < layout::kStopButtons.size(); ++i) {
        fill(framebuffer, layout::kStopButtons[i], kBlack);
        fill(framebuffer, layout::kStopButtons[i].inset(1), rgbOf(state.buttons[i]));
    }
    paintStartButton(state, framebuffer);
    if (state.reelsVisible) {
        fill(framebuffer, layout::kReelDisplay, kBlack);
        copyPicture(state.picture2, framebuffer, layout::kPicture2.x, layout::kPicture2.y);
    }
}

// Unsmoothed, so that every pixel of a letter is either the ink or the background showing through.
SDL_Surface* FormPainter::render(RenderedText& place, TTF_Font* font, const std::string& text,
                                       Colour colour) const {
    if (!font || text.empty()) return nullptr;
    if (!place.ink || place.text != text || place.colour != colour) {
        place.ink.reset(TTF_RenderUTF8_Solid(font, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
        place.text = text;
        place.colour = colour;
    }
    return place.ink.get();
}

// A counter is a borderless, transparent label: black text flush with its top right corner.
void FormPainter::paintCounter(RenderedText& place, const std::string& text, const Box& box,
                               SDL_Surface& framebuffer) const {
    SDL_Surface* ink = render(place, counterFont_, text, kBlack);
    if (ink) blitText(ink, box.x + box.w - ink->w, box.y, box, framebuffer);
}

// The start button is an ordinary push button with a pale yellow face: raised, or pressed in while held,
// its caption etched in grey while it is disabled.
void FormPainter::paintStartButton(const FormState& state, SDL_Surface& framebuffer) const {
    const Box& box = layout::kStartButton;
    fill(framebuffer, box, layout::kStartFace);
    const bool sunken = state.startSunken && state.startEnabled;
    if (sunken) {
        frame(framebuffer, box, kBlack, kBlack);
        frame(framebuffer, box.inset(1), kShadow, kShadow);
    } else {
        frame(framebuffer, box, kLight, kBlack);
        frame(framebuffer, box.inset(1), kWhite, kShadow);
    }

    const Box inside = box.inset(2);
    SDL_Surface* ink = render(caption_, captionFont_, kStartCaption, state.startEnabled ? kBlack : kShadow);
    if (!ink) return;
    const int push = sunken ? 1 : 0;
    const int x = box.x + (box.w - ink->w) / 2 + push, y = box.y + (box.h - ink->h) / 2 + push;
    if (!state.startEnabled) {
        blitText(render(etch_, captionFont_, kStartCaption, kWhite), x + 1, y + 1, inside, framebuffer);
    }
    blitText(ink, x, y, inside, framebuffer);
}
