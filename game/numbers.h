// The game's one kind of number: every game value is a 16-bit signed integer.
#pragma once

#include <cstdint>

using i16 = std::int16_t;
