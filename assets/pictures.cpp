// Decodes the embedded BMP files.
#include "pictures.h"

#include <stdexcept>
#include <utility>

namespace embedded {
std::span<const std::uint8_t> background();
std::span<const std::uint8_t> sprites();
std::span<const std::uint8_t> icon();
}  // namespace embedded

namespace {

Picture decodeBuiltIn(std::span<const std::uint8_t> bytes) {
    std::optional<Picture> picture = decodeBmp(bytes);
    // The pictures are part of the program: a build without them is broken, not a player's problem.
    if (!picture) throw std::logic_error("a built-in picture cannot be decoded");
    return std::move(*picture);
}

}  // namespace

Picture backgroundPicture() { return decodeBuiltIn(embedded::background()); }

const Picture& spriteSheet() {
    static const Picture picture = decodeBuiltIn(embedded::sprites());
    return picture;
}

const Picture& windowIcon() {
    static const Picture picture = decodeBuiltIn(embedded::icon());
    return picture;
}
