// Reading a face's glyphs from a font file with FreeType, the way SDL2_ttf 2.20 loaded and rendered them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/text/text_face.h"

// The face of the font file at `points` (at 96 dots an inch), holding the glyphs of the UTF-8 `characters` and
// nothing else; the file is closed again before it returns. Nothing when the file is not a scalable font with a
// Unicode character map, or the size cannot be set.
std::optional<TextFace> readTextFace(const std::string& path, int points, Weight weight, std::string_view characters);
