// An icon as PNG bytes: a BMP picture enlarged by a whole number, every pixel an exact square, so it stays crisp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/picture.h"

// The picture in a BMP file; nothing when the file cannot be read as one.
std::optional<Picture> readPictureFile(const std::string& path);

// The picture enlarged factor times, centred on a side x side square of ground when side is given (a maskable web
// icon, whose edges a phone may cut away), as a PNG file's bytes without a time stamp, so the bytes depend only on the
// picture; empty when libpng fails or the enlarged picture does not fit the square, with why in failure.
std::vector<std::uint8_t> iconPng(const Picture& picture, int factor, std::string& failure, int side = 0,
                                  Colour ground = {});
