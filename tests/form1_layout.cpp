// Writes Form1's geometry from game/layout.h for the tests that look at the window from outside: shell variables for
// the end-to-end scripts (layout.sh), JSON for the browser tests (layout.json). The build runs it, so the window's
// numbers are stated once, in the header, and both files say the same.
// Usage: form1_layout sh|json OUTPUT
#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/layout.h"

namespace {

using Boxes = std::vector<Box>;
using Value = std::variant<int, Box, Colour, Boxes>;

struct Entry {
    std::string_view name;  // in words: "start button inside" is START_BUTTON_INSIDE in a script, startButtonInside
                            // on a page
    Value value;
    std::string_view note = {};  // what a reader of layout.sh is told before it
};

template <std::size_t n>
Boxes boxes(const std::array<Box, n>& all) {
    return {all.begin(), all.end()};
}

Boxes stopButtonInsides() {
    Boxes insides;
    for (const Box& button : layout::kStopButtons) insides.push_back(button.inset(1));
    return insides;
}

Boxes lamps() {
    Boxes all;
    for (int i = 0; i < 6; ++i) all.push_back(layout::lampBox(i / 3, i % 3));
    return all;
}

Boxes reelWindows() {
    using namespace layout;
    Boxes reels;
    for (int i = 0; i < 3; ++i)
        reels.push_back({kPicture2.x + reelLeft(i), kPicture2.y, kReelWidth, std::min(kReelHeight, kPicture2.h)});
    return reels;
}

std::vector<Entry> form1() {
    using namespace layout;
    return {
        {"form width", kFormWidth},
        {"form height", kFormHeight},
        {"start button", kStartButton},
        {"start button inside", kStartButton.inset(2),
         "The start button's face inside its two-pixel bevel, where the caption sits."},
        {"record counter", kRecordCounter},
        {"score counter", kScoreCounter},
        {"reel display", kReelDisplay, "The reel display with its black border, and Picture2, the drawable inside."},
        {"picture2", kPicture2},
        {"stop buttons", boxes(kStopButtons),
         "The stop/hold buttons left to right, and their coloured insides within the black border."},
        {"stop button insides", stopButtonInsides()},
        {"lamps", lamps(),
         "The six lamps: group 0 (symbols found anywhere) slots 0-2, then group 1 (symbols in their column)."},
        {"lamp size", kLampSize},
        {"reel windows", reelWindows(), "Each reel's window as far as Picture2 shows it, in Form1's pixels."},
        {"sheet width", kSheetWidth,
         "The sprite sheet: symbol columns side by side, the strip down to the lamps' row, the lamps along it."},
        {"symbol size", kSymbolSize},
        {"strip length", kStripLength},
        {"sheet lamp row", kLampRow},
        {"picture2 ground", kPicture2Ground, "The colours of the controls."},
        {"start face", kStartFace},
        {"dark red", rgbOf(ButtonColour::DarkRed)},
        {"green", rgbOf(ButtonColour::Green)},
        {"red", rgbOf(ButtonColour::Red)},
    };
}

// How a file writes each kind of value: a number is the number everywhere; a list of boxes is the boxes, between
// open and close, with the separator between them.
struct Syntax {
    std::string (*box)(const Box&);
    std::string (*colour)(const Colour&);
    std::string_view open, separator, close;
};

std::string text(const Value& value, const Syntax& syntax) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const Box* box = std::get_if<Box>(&value)) return syntax.box(*box);
    if (const Colour* colour = std::get_if<Colour>(&value)) return syntax.colour(*colour);
    std::string list(syntax.open);
    for (const Box& box : std::get<Boxes>(value))
        list += (list.size() > syntax.open.size() ? std::string(syntax.separator) : "") + syntax.box(box);
    return list + std::string(syntax.close);
}

// ---- layout.sh: NAME=number, NAME="x y w h" or "r g b", NAME=("x y w h" ...) ----

constexpr Syntax kShell{
    [](const Box& b) {
        return '"' + std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.w) + " " +
               std::to_string(b.h) + '"';
    },
    [](const Colour& c) {
        return '"' + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + '"';
    },
    "(", " ", ")"};

std::string shellName(std::string_view words) {
    std::string name;
    for (const char c : words) name += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void writeShell(std::ostream& out, const std::vector<Entry>& entries) {
    out << "# Form1's geometry, written at build time from game/layout.h by form1_layout: do not edit.\n"
           "# Boxes are \"X Y W H\" in Form1's own pixels, colours \"R G B\".\n";
    for (const Entry& e : entries) {
        if (!e.note.empty()) out << "# " << e.note << '\n';
        out << shellName(e.name) << '=' << text(e.value, kShell) << '\n';
    }
}

// ---- layout.json: one object, "name": number, {"x", "y", "w", "h"} or [r, g, b], or a list of boxes ----

constexpr Syntax kJson{
    [](const Box& b) {
        return "{\"x\": " + std::to_string(b.x) + ", \"y\": " + std::to_string(b.y) + ", \"w\": " +
               std::to_string(b.w) + ", \"h\": " + std::to_string(b.h) + "}";
    },
    [](const Colour& c) {
        return "[" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + "]";
    },
    "[", ", ", "]"};

std::string jsonName(std::string_view words) {
    std::string name;
    bool upper = false;
    for (const char c : words) {
        if (c == ' ') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

void writeJson(std::ostream& out, const std::vector<Entry>& entries) {
    out << "{\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << "  \"" << jsonName(entries[i].name) << "\": " << text(entries[i].value, kJson)
            << (i + 1 < entries.size() ? ",\n" : "\n");
    out << "}\n";
}

}  // namespace

// 2 for a wrong call, 1 when the file cannot be written.
int main(int argc, char** argv) {
    const std::string_view format = argc == 3 ? argv[1] : "";
    if (format != "sh" && format != "json") {
        std::cerr << "usage: form1_layout sh|json OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[2]);
    (format == "sh" ? writeShell : writeJson)(out, form1());
    out.close();
    if (!out) {
        std::cerr << "form1_layout: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
