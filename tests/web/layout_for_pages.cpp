// Writes Form1's geometry from game/layout.h as JSON, the browser tests' layout.json.
// Usage: layout_for_pages OUTPUT. The build runs it, so the window's numbers are stated once, in the header.
#include <string>

#include "layout_export.h"

namespace {

// Writes a box as a JSON object with the keys x, y, w and h in that order, for example {"x": 2,
// "y": 3, "w": 49, "h": 17}.
std::string json(Box box) {
    return "{\"x\": " + std::to_string(box.x) + ", \"y\": " + std::to_string(box.y) + ", \"w\": " +
           std::to_string(box.w) + ", \"h\": " + std::to_string(box.h) + "}";
}

// Writes a colour as a three-number JSON array: red, green, then blue.
std::string json(Colour colour) {
    return "[" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + "]";
}

// Takes any range of boxes. A separator is added only once the list holds more than its opening
// bracket, so two boxes give [{...}, {...}] with no leading comma, and no boxes give [].
template <typename Boxes>
std::string json(const Boxes& boxes) {
    std::string list = "[";
    for (const Box& box : boxes) list += (list.size() > 1 ? ", " : "") + json(box);
    return list + "]";
}

// Writes one JSON object with one key per line. The last key has no trailing comma, so the output
// parses. The insides are derived here (the start button's, two pixels in) or by layout_export,
// from the same constants the window uses.
void write(std::ostream& out) {
    using namespace layout;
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
        << "  \"stopButtonInsides\": " << json(layout_export::stopButtonInsides()) << ",\n"
        << "  \"lamps\": " << json(layout_export::lamps()) << ",\n"
        << "  \"reelWindows\": " << json(layout_export::reelWindows()) << ",\n"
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

// Passes the arguments, the program's name and write to layout_export::writeLayoutFile and returns
// its result as the exit status.
int main(int argc, char** argv) {
    return layout_export::writeLayoutFile(argc, argv, "layout_for_pages", write);
}
