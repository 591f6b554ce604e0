// The face the desktop's own boxes are set in: IPA P Gothic, proportional, at a size dialogs are read at, baked into
// the program at build time (bake_faces box) with every character of the texts the boxes show. Its backslash is the
// slash mirrored: IPA's own is a yen sign.
#pragma once

#include "text_face.h"

// Points at the 96 pixels an inch the window was designed on: 16 pixels to the em.
inline constexpr int kBoxFacePoints = 12;

// Besides printable ASCII and Latin-1, the punctuation any sentence may use: dashes, quotes, daggers, the bullet,
// the ellipsis, primes, the euro sign, the trade mark and the minus sign.
inline constexpr char32_t kBoxPunctuation[] = U"‐‑‒–—―‘’‚‛“”„‟†‡•…′″€™−";

// The face as baked: its glyphs are made only when it is asked for, as a box opens, so that a game that never opens
// one spends neither the memory nor the time.
TextFace bakedBoxFace();
