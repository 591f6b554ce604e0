// Where the window's two faces come from: each build fills this seam in with a file of its own.
#pragma once

#include <optional>

#include "ui/text/window_faces.h"

// The face the window wants, its glyphs read once: on the desktop from the font file fontconfig finds for its name
// (fonts.cpp), in the browser from the faces baked into the page when it was built (ui/web/page_faces.cpp).
// Nothing when there is no usable font.
std::optional<TextFace> loadFace(const FaceWanted& wanted);
