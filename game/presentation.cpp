// The reel, cell and lamp drawings, each a single copy out of the sprite sheet.
#include "presentation.h"

namespace {

std::int16_t i16(int value) { return static_cast<std::int16_t>(value); }

// The strip is a ring; sheet rows 320 to 383 repeat its first 64 rows, so one copy holds any window.
std::int16_t stripRow(std::int16_t p) {
    const int r = p % layout::kStripLength;
    return i16(r < 0 ? r + layout::kStripLength : r);
}

}  // namespace

void Presentation::DrawReel(std::int16_t reel, std::int16_t p) {
    DrawSprite(Surface::Picture2, i16(layout::reelLeft(reel)), 0, layout::kReelWidth, layout::kReelHeight, 0,
               stripRow(p));
}

void Presentation::DrawCell(std::int16_t reel, std::int16_t y, std::int16_t p, std::int16_t mark) {
    DrawSprite(Surface::Picture2, i16(layout::reelLeft(reel)), y, layout::kSymbolSize, layout::kSymbolSize,
               i16(layout::kSymbolSize * mark), i16(p + 16));
}

void Presentation::DrawLamp(std::int16_t group, std::int16_t slot, std::int16_t lamp) {
    const Box at = layout::lampBox(group, slot);
    DrawSprite(Surface::Form1, i16(at.x), i16(at.y), i16(at.w), i16(at.h), i16(layout::kLampSize * lamp),
               layout::kLampRow);
}
