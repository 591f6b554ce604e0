// The window's faces as bake_faces wrote them into a program at build time, for a build that has no fonts to read.
#pragma once

#include <optional>

#include "ui/text/window_faces.h"

// The face baked for what the window wants: the same glyphs readTextFace gave from the font files when the program
// was built. Nothing for a face that was not baked.
std::optional<TextFace> bakedFace(const FaceWanted& wanted);
