// Writes Form1's geometry from game/layout.h as JSON, the browser tests' layout.json.
// Usage: layout_for_pages OUTPUT. The build runs it, so the window's numbers are stated once, in the header.
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <string>

#include "game/layout.h"

namespace {

std::string json(Box box) {
    return "{\"x\": " + std::to_string(box.x) + ", \"y\": " + std::to_string(box.y) + ", \"w\": " +
           std::to_string(box.w) + ", \"h\": " + std::to_string(box.h) + "}";
}

std::string json(Colour colour) {
    return "[" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + "]";
}

template <typename Boxes>
std::string json(const Boxes& boxes) {
    std::string list = "[";
    for (const Box& box : boxes) list += (list.size() > 1 ? ", " : "") + json(box);
    return list + "]";
}

void write(std::ostream& out) {
    using namespace layout;
    std::array<Box, kStopButtons.size()> insides{};
    for (std::size_t i = 0; i < insides.size(); ++i) insides[i] = kStopButtons[i].inset(1);
    // Group 0 (symbols found anywhere) slots 0-2, then group 1 (symbols in their own column).
    std::array<Box, 6> lamps{};
    for (int i = 0; i < 6; ++i) lamps[static_cast<std::size_t>(i)] = lampBox(i / 3, i % 3);
    // Each reel's window as far as Picture2 shows it, in Form1's pixels.
    std::array<Box, 3> reels{};
    for (int i = 0; i < 3; ++i)
        reels[static_cast<std::size_t>(i)] = {kPicture2.x + reelLeft(i), kPicture2.y, kReelWidth,
                                              std::min(kReelHeight, kPicture2.h)};
    out << "{\n"
        << "  \"formWidth\": " << kFormWidth << ",\n"
        << "  \"formHeight\": " << kFormHeight << ",\n"
        << "  \"startButton\": " << json(kStartButton) << ",\n"
        << "  \"startButtonInside\": " << json(kStartButton.inset(2)) << ",\n"
        << "  \"recordCounter\": " << json(kRecordCounter) << ",\n"
        << "  \"scoreCounter\": " << json(kScoreCounter) << ",\n"
        << "  \"reelDisplay\": " << json(kReelDisplay) << ",\n"
        << "  \"picture2\": " << json(kPicture2) << ",\n"
        << "  \"stopButtons\": " << json(kStopButtons) << ",\n"
        << "  \"stopButtonInsides\": " << json(insides) << ",\n"
        << "  \"lamps\": " << json(lamps) << ",\n"
        << "  \"reelWindows\": " << json(reels) << ",\n"
        << "  \"symbolSize\": " << kSymbolSize << ",\n"
        << "  \"stripLength\": " << kStripLength << ",\n"
        << "  \"sheetWidth\": " << kSheetWidth << ",\n"
        << "  \"picture2Ground\": " << json(kPicture2Ground) << ",\n"
        << "  \"startFace\": " << json(kStartFace) << ",\n"
        << "  \"darkRed\": " << json(rgbOf(ButtonColour::DarkRed)) << ",\n"
        << "  \"green\": " << json(rgbOf(ButtonColour::Green)) << ",\n"
        << "  \"red\": " << json(rgbOf(ButtonColour::Red)) << "\n"
        << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layout_for_pages OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    write(out);
    out.close();
    if (!out) {
        std::cerr << "layout_for_pages: cannot write " << argv[1] << '\n';
        return 1;
    }
}
