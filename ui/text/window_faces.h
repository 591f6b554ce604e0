// The two faces Form1's text is set in, and every character the window shows in each.
#pragma once

#include "text_face.h"

// A face the window asks for by its Japanese Windows name, at a size in points (at the 96 pixels an inch the window
// was designed on).
struct FaceWanted {
    const char* family;
    int points;
    Weight weight;
    const char* characters;  // UTF-8: everything the window ever sets in this face
};

inline constexpr const char* kStartCaption = "O";

// The counters: a minus sign and digits in the fixed-pitch Gothic, asked for in bold, which it has no cut of.
inline constexpr FaceWanted kCounterFace{"ＭＳ ゴシック", 12, Weight::Emboldened, "-0123456789"};
// The start button's caption, in the proportional Gothic.
inline constexpr FaceWanted kCaptionFace{"ＭＳ Ｐゴシック", 9, Weight::Regular, kStartCaption};
