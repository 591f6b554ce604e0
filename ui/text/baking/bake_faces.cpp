// bake_faces: reads the window's two faces from their font files and writes them out as C++, for every build.
//
// Usage: bake_faces OUTPUT.cpp COUNTER_FONT CAPTION_FONT
// The window shows a dozen characters. Reading them from a font at every start mapped fontconfig, FreeType and a 6 MB
// font into the desktop program, and cost the page a third of its WebAssembly; a page or a Windows program has no
// such font to find anyway. Baked once from Debian's IPA Gothic, every build draws the same pixels.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "font_file.h"
#include "ui/text/window_faces.h"

namespace {

std::string glyphSource(char32_t point, const Glyph& glyph) {
    std::ostringstream out;
    out << "        {" << static_cast<unsigned long>(point) << "U, Glyph{" << glyph.advance << ", " << glyph.boxLeft
        << ", " << glyph.boxTop << ", " << glyph.boxWidth << ", " << glyph.boxRows << ", ink(" << glyph.image.width
        << ", " << glyph.image.height << ", \"";
    for (std::uint8_t pixel : glyph.image.ink) out << (pixel ? '#' : '.');
    out << "\"), " << glyph.imageLeft << ", " << glyph.imageTop << "}},\n";
    return out.str();
}

std::string faceSource(const char* name, const TextFace& face) {
    std::ostringstream out;
    out << "TextFace " << name << "() {\n    return TextFace(" << face.ascent() << ", " << face.height() << ", {\n";
    for (const auto& [point, glyph] : face.glyphs()) out << glyphSource(point, glyph);
    out << "    });\n}\n\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bake_faces OUTPUT.cpp COUNTER_FONT CAPTION_FONT\n");
        return 2;
    }
    const auto counter = readTextFace(argv[2], kCounterFace.points, kCounterFace.weight, kCounterFace.characters);
    const auto caption = readTextFace(argv[3], kCaptionFace.points, kCaptionFace.weight, kCaptionFace.characters);
    if (!counter || !caption) {
        std::fprintf(stderr, "bake_faces: cannot read %s as a font\n", counter ? argv[3] : argv[2]);
        return 1;
    }
    std::ofstream out(argv[1]);
    const auto fileName = [](const char* path) { return std::filesystem::path(path).filename().string(); };
    out << "// Made by bake_faces from " << fileName(argv[2]) << " and " << fileName(argv[3])
        << ": the window's two faces.\n"
        << "#include \"ui/text/baked_faces.h\"\n\n#include <cstring>\n\nnamespace {\n\n"
        << "// A glyph's mono bitmap from its rows, '#' for ink.\n"
        << "TextMask ink(int width, int height, const char* rows) {\n"
        << "    TextMask image(width, height);\n"
        << "    for (int y = 0; y < height; ++y)\n"
        << "        for (int x = 0; x < width; ++x)\n"
        << "            if (rows[y * width + x] == '#') image.mark(x, y);\n"
        << "    return image;\n}\n\n"
        << faceSource("counterFace", *counter) << faceSource("captionFace", *caption) << "}  // namespace\n\n"
        << "std::optional<TextFace> bakedFace(const FaceWanted& wanted) {\n"
        << "    if (std::strcmp(wanted.family, kCounterFace.family) == 0) return counterFace();\n"
        << "    if (std::strcmp(wanted.family, kCaptionFace.family) == 0) return captionFace();\n"
        << "    return std::nullopt;\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "bake_faces: cannot write %s\n", argv[1]);
        return 1;
    }
}
