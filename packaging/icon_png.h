// An icon as PNG bytes: a BMP picture enlarged by a whole number, every pixel an exact square, so it stays crisp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/picture.h"

// The picture in a BMP file; nothing when the file cannot be read as one.
std::optional<Picture> readPictureFile(const std::string& path);

// The picture enlarged factor times as a PNG file's bytes, without a time stamp, so the bytes depend only on the
// picture; empty when libpng fails, with its message in failure.
std::vector<std::uint8_t> iconPng(const Picture& picture, int factor, std::string& failure);
