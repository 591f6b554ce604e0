// Composing Form1: the background, the counters, the stop/hold buttons, the start button and the reel display.
#include "painter.h"

#include <algorithm>
#include <memory>

#include "canvas.h"
#include "ui/text/baked_faces.h"

namespace {

// A picture's pixels are packed R, G, B bytes, so one conversion copies a part of it whole.
static_assert(sizeof(Colour) == 3);
void copyPicture(const Canvas& canvas, const Picture& picture, int left, int top) {
    const Box part = overlapOf({left, top, picture.width, picture.height}, canvas.area);
    if (!hasArea(part)) return;
    const auto* from = reinterpret_cast<const std::uint8_t*>(picture.pixels.data()) +
                       ((part.y - top) * picture.width + (part.x - left)) * 3;
    auto* to = reinterpret_cast<std::uint8_t*>(rowOf(canvas.target, part.y) + part.x);
    SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGB24, from, picture.width * 3, canvas.target.format->format,
                      to, canvas.target.pitch);
}

}  // namespace

SurfacePtr newFrameSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFramePixelFormat));
}

void copyPicture(const Picture& picture, SDL_Surface& target, int left, int top) {
    copyPicture(Canvas{target, {0, 0, target.w, target.h}}, picture, left, top);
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

void FormPainter::paint(const FormState& state, SDL_Surface& framebuffer, const Box& area) const {
    const Canvas canvas{framebuffer, overlapOf(area, {0, 0, framebuffer.w, framebuffer.h})};
    if (!hasArea(canvas.area)) return;
    // Nothing shows over the reels' inside, and it hides everything under it: an area within it (a spin frame's reel
    // windows) is Picture2 alone.
    if (state.reelsVisible && overlapOf(canvas.area, layout::kPicture2) == canvas.area) {
        copyPicture(canvas, state.picture2, layout::kPicture2.x, layout::kPicture2.y);
        return;
    }
    copyPicture(canvas, state.form1, 0, 0);

    paintCounter(record_, state.record, layout::kRecordCounter, canvas);
    paintCounter(score_, state.score, layout::kScoreCounter, canvas);
    for (std::size_t i = 0; i < layout::kStopButtons.size(); ++i) {
        fill(canvas, layout::kStopButtons[i], kBlack);
        fill(canvas, layout::kStopButtons[i].inset(1), rgbOf(state.buttons[i]));
    }
    paintStartButton(state, canvas);
    if (state.reelsVisible) {
        fill(canvas, layout::kReelDisplay, kBlack);
        copyPicture(canvas, state.picture2, layout::kPicture2.x, layout::kPicture2.y);
    }
}

// A counter is a borderless, transparent label: black text flush with its top right corner, clipped to the label.
void FormPainter::paintCounter(ShownCounter& label, const std::string& text, const Box& box,
                               const Canvas& canvas) const {
    if (!hasArea(overlapOf(box, canvas.area))) return;
    if (label.text != text) {
        const TextMask ink = counterFace_.render(text);
        label.pixels = placeInBox(ink, box.w, box.h, box.w - ink.width, 0);
        label.text = text;
    }
    drawInk(canvas, label.pixels, box.x, box.y, kBlack);
}

// The start button is an ordinary push button with a pale yellow face: raised, or pressed in while held,
// its caption etched in grey while it is disabled.
void FormPainter::paintStartButton(const FormState& state, const Canvas& canvas) const {
    const Box& box = layout::kStartButton;
    fill(canvas, box, layout::kStartFace);
    const bool sunken = state.startSunken && state.startEnabled;
    pushButtonEdges(canvas, box, sunken);

    const Box inside = box.inset(2);
    if (state.startEnabled) {
        drawInk(canvas, sunken ? caption_.downRight : caption_.centred, inside.x, inside.y, kBlack);
    } else {
        // Etched: grey over a white copy one pixel down and right.
        drawInk(canvas, caption_.downRight, inside.x, inside.y, kWhite);
        drawInk(canvas, caption_.centred, inside.x, inside.y, kShadow);
    }
}
