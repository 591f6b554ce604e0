// Composing Form1: the background, the counters, the stop/hold buttons, the start button and the reel display.
#include "painter.h"

#include <algorithm>
#include <memory>

#include "ui/text/baked_faces.h"

namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kLight{223, 223, 223};   // the outer top-left edge of a raised button
constexpr Colour kShadow{128, 128, 128};  // the inner bottom-right edge, and a disabled caption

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

// Sets the pixels under a mask's ink to one colour, the mask's top-left corner at (left, top).
void drawInk(SDL_Surface& target, const TextMask& mask, int left, int top, Colour c) {
    const std::uint32_t pixel = pixelOf(target, c);
    auto* base = static_cast<std::uint8_t*>(target.pixels);
    for (int y = 0; y < mask.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + (top + y) * target.pitch) + left;
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y)) row[x] = pixel;
    }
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

// Each face holds only the glyphs of the characters it shows; the caption's is let go once its one text is drawn.
FormPainter::FormPainter() : counterFace_(bakedFace(kCounterFace).value()) {
    const TextFace captionFace = bakedFace(kCaptionFace).value();
    // Centred on the button and seen through its inside.
    const TextMask ink = captionFace.render(kStartCaption);
    const Box& box = layout::kStartButton;
    const Box inside = box.inset(2);
    const auto shifted = [&](int by) {
        return placeInBox(ink, inside.w, inside.h, box.x + (box.w - ink.width) / 2 + by - inside.x,
                          box.y + (box.h - ink.height) / 2 + by - inside.y);
    };
    caption_ = CaptionPlaces{shifted(0), shifted(1)};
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

// A counter is a borderless, transparent label: black text flush with its top right corner, clipped to the label.
void FormPainter::paintCounter(ShownCounter& label, const std::string& text, const Box& box,
                               SDL_Surface& framebuffer) const {
    if (label.text != text) {
        const TextMask ink = counterFace_.render(text);
        label.pixels = placeInBox(ink, box.w, box.h, box.w - ink.width, 0);
        label.text = text;
    }
    drawInk(framebuffer, label.pixels, box.x, box.y, kBlack);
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
    if (state.startEnabled) {
        drawInk(framebuffer, sunken ? caption_.downRight : caption_.centred, inside.x, inside.y, kBlack);
    } else {
        // Etched: grey over a white copy one pixel down and right.
        drawInk(framebuffer, caption_.downRight, inside.x, inside.y, kWhite);
        drawInk(framebuffer, caption_.centred, inside.x, inside.y, kShadow);
    }
}
