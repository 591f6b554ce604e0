// The parts of Form1 whose pixels the screen no longer shows as they are, and the box arithmetic they need.
#pragma once

#include <vector>

#include "game/layout.h"

// All of Form1, in its own pixels.
inline constexpr Box kWholeForm{0, 0, layout::kFormWidth, layout::kFormHeight};

// The pixels two boxes share; a box of no area when they share none.
Box overlapOf(const Box& a, const Box& b);

inline constexpr bool hasArea(const Box& box) { return box.w > 0 && box.h > 0; }

// The changed parts as a few boxes that never overlap, so that no pixel is composed or sent to the screen twice.
// A frame changes few and small things (three reel windows during a spin, one button after a click), so the boxes
// stay few; a box that meets one already marked is merged with it into the box spanning both.
class DirtyRegion {
public:
    // Starts as all of Form1: nothing of it is on the screen yet.
    DirtyRegion() { markAll(); }

    // Marks the part of the box that lies on Form1.
    void mark(const Box& changed);
    void markAll();
    void clear() { boxes_.clear(); }

    bool empty() const { return boxes_.empty(); }
    const std::vector<Box>& boxes() const { return boxes_; }

private:
    std::vector<Box> boxes_;
};
