// bake_faces: reads the faces the program draws its text in from their font files and writes them out as C++.
//
// Usage: bake_faces window OUTPUT.cpp COUNTER_FONT CAPTION_FONT
//        bake_faces box OUTPUT.cpp FONT TEXT_FILE...
// The window shows a dozen characters. Reading them from a font at every start mapped fontconfig, FreeType and a 6 MB
// font into the desktop program, and cost the page a third of its WebAssembly; a page or a Windows program has no
// such font to find anyway. Baked once from Debian's IPA Gothic, every build draws the same pixels. The desktop's own
// boxes get a face of their own, with every character of the files their texts are written in, so that a text in
// another language brings its characters into the face by being built.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "font_file.h"
#include "text/utf8.h"
#include "ui/text/box_face.h"
#include "ui/text/packed_face.h"
#include "ui/text/window_faces.h"

namespace {

// A face as constant data for the program to unpack (packed_face.h): `NAMEGlyphs` and `NAMEInk`, and `NAME()`
// that unpacks them.
std::string faceSource(const std::string& name, const TextFace& face) {
    std::ostringstream out;
    out << "constexpr PackedGlyph " << name << "Glyphs[] = {\n";
    for (const PackedGlyph& g : packedGlyphs(face))
        out << "    {" << static_cast<unsigned long>(g.point) << "U, " << g.advance << ", " << g.boxLeft << ", "
            << g.boxTop << ", " << g.boxWidth << ", " << g.boxRows << ", " << g.width << ", " << g.height << ", "
            << g.imageLeft << ", " << g.imageTop << "},\n";
    out << "};\n\nconstexpr std::uint8_t " << name << "Ink[] = {";
    const std::vector<std::uint8_t> ink = packedInk(face);
    for (std::size_t i = 0; i < ink.size(); ++i) out << (i % 16 ? " " : "\n    ") << static_cast<int>(ink[i]) << ",";
    out << "\n};\n\nTextFace " << name << "() {\n    return unpackedFace(PackedFace{" << face.ascent() << ", "
        << face.height() << ", " << name << "Glyphs, " << name << "Ink});\n}\n\n";
    return out.str();
}

// What every generated file starts with, after its own first line: the header it fills, and the packed form's.
std::string prelude(const char* header) {
    return std::string("#include \"") + header + "\"\n\n#include <cstdint>\n#include <cstring>\n\n" +
           "#include \"ui/text/packed_face.h\"\n\nnamespace {\n\n";
}

std::string fileName(const char* path) { return std::filesystem::path(path).filename().string(); }

// The box face's characters: what any box may show (printable ASCII, Latin-1's letters and signs, the punctuation
// sentences use), and every printable character of the texts' files; nothing when a file cannot be read.
std::optional<std::string> boxCharacters(char** files, int count) {
    std::set<char32_t> points;
    for (char32_t point = 0x20; point <= 0x7E; ++point) points.insert(point);
    for (char32_t point = 0xA0; point <= 0xFF; ++point) points.insert(point);
    for (const char32_t point : std::u32string_view(kBoxPunctuation)) points.insert(point);
    for (int i = 0; i < count; ++i) {
        std::ifstream file(files[i], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file) return std::nullopt;
        for (const char32_t point : decodeUtf8(text))
            if (point >= 0xA0 && point != 0xFFFD) points.insert(point);
    }
    return encodeUtf8(std::u32string(points.begin(), points.end()));
}

// IPA's Gothics draw U+005C as a yen sign, as Japanese fonts do; a box's \xNN escapes and Windows' paths need the
// backslash, which is the slash mirrored within its advance.
TextFace withBackslash(const TextFace& face) {
    std::map<char32_t, Glyph> glyphs = face.glyphs();
    Glyph mirrored = glyphs.at('/');
    const int advance = static_cast<int>(mirrored.advance / 64);
    mirrored.boxLeft = advance - (mirrored.boxLeft + mirrored.boxWidth);
    mirrored.imageLeft = advance - (mirrored.imageLeft + mirrored.image.width);
    TextMask image(mirrored.image.width, mirrored.image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (mirrored.image.at(x, y)) image.mark(image.width - 1 - x, y);
    mirrored.image = std::move(image);
    glyphs['\\'] = std::move(mirrored);
    return TextFace(face.ascent(), face.height(), std::move(glyphs));
}

bool write(const char* path, const std::string& source) {
    std::ofstream out(path);
    out << source;
    out.close();
    if (!out) std::fprintf(stderr, "bake_faces: cannot write %s\n", path);
    return static_cast<bool>(out);
}

int bakeWindowFaces(char** argv) {
    const auto counter = readTextFace(argv[3], kCounterFace.points, kCounterFace.weight, kCounterFace.characters);
    const auto caption = readTextFace(argv[4], kCaptionFace.points, kCaptionFace.weight, kCaptionFace.characters);
    if (!counter || !caption) {
        std::fprintf(stderr, "bake_faces: cannot read %s as a font\n", counter ? argv[4] : argv[3]);
        return 1;
    }
    const std::string source =
        "// Made by bake_faces from " + fileName(argv[3]) + " and " + fileName(argv[4]) +
        ": the window's two faces.\n" +
        prelude("ui/text/baked_faces.h") + faceSource("counterFace", *counter) + faceSource("captionFace", *caption) +
        "}  // namespace\n\n"
        "std::optional<TextFace> bakedFace(const FaceWanted& wanted) {\n"
        "    if (std::strcmp(wanted.family, kCounterFace.family) == 0) return counterFace();\n"
        "    if (std::strcmp(wanted.family, kCaptionFace.family) == 0) return captionFace();\n"
        "    return std::nullopt;\n}\n";
    return write(argv[2], source) ? 0 : 1;
}

int bakeBoxFace(int argc, char** argv) {
    const auto characters = boxCharacters(argv + 4, argc - 4);
    if (!characters) {
        std::fprintf(stderr, "bake_faces: cannot read the boxes' texts\n");
        return 1;
    }
    const auto face = readTextFace(argv[3], kBoxFacePoints, Weight::Regular, *characters);
    if (!face || !face->glyphs().contains('/')) {
        std::fprintf(stderr, "bake_faces: cannot read %s as a font\n", argv[3]);
        return 1;
    }
    const std::string source = "// Made by bake_faces from " + fileName(argv[3]) + ": the desktop boxes' face.\n" +
                               prelude("ui/text/box_face.h") + faceSource("boxFace", withBackslash(*face)) +
                               "}  // namespace\n\n" +
                               "TextFace bakedBoxFace() { return boxFace(); }\n";
    return write(argv[2], source) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "window" && argc == 5) return bakeWindowFaces(argv);
    if (what == "box" && argc >= 4) return bakeBoxFace(argc, argv);
    std::fprintf(stderr, "usage: bake_faces window OUTPUT.cpp COUNTER_FONT CAPTION_FONT\n"
                         "       bake_faces box OUTPUT.cpp FONT TEXT_FILE...\n");
    return 2;
}
