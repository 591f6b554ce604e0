// The reel, cell and lamp drawings, each a single copy out of the sprite sheet.
#include "presentation.h"

namespace {

i16 narrow(int value) { return static_cast<i16>(value); }

// The strip is a ring; sheet rows 320 to 383 repeat its first 64 rows, so one copy holds any window.
i16 stripRow(i16 p) {
    const int r = p % layout::kStripLength;
    return narrow(r < 0 ? r + layout::kStripLength : r);
}

}  // namespace

void Presentation::DrawReel(i16 reel, i16 p) {
    DrawSprite(Surface::Picture2, narrow(layout::reelLeft(reel)), 0, layout::kReelWidth, layout::kReelHeight, 0,
               stripRow(p));
}

void Presentation::DrawCell(i16 reel, i16 y, i16 p, Mark mark) {
    DrawSprite(Surface::Picture2, narrow(layout::reelLeft(reel)), y, layout::kSymbolSize, layout::kSymbolSize,
               narrow(layout::kSymbolSize * columnOf(mark)), narrow(p + 16));
}

void Presentation::DrawLamp(i16 group, i16 slot, Lamp lamp) {
    const Box at = layout::lampBox(group, slot);
    DrawSprite(Surface::Form1, narrow(at.x), narrow(at.y), narrow(at.w), narrow(at.h),
               narrow(layout::kLampSize * columnOf(lamp)), layout::kLampRow);
}
