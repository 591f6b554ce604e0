// Writes Form1's geometry from game/layout.h as shell variables, the end-to-end scripts' layout.sh.
// Usage: layout_for_scripts OUTPUT. The build runs it, so the window's numbers are stated once, in the header.
#include <string>

#include "layout_export.h"

namespace {

std::string text(Box box) {
    return std::to_string(box.x) + " " + std::to_string(box.y) + " " + std::to_string(box.w) + " " +
           std::to_string(box.h);
}

std::string text(Colour colour) {
    return std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b);
}

void assign(std::ostream& out, const char* name, const std::string& value) { out << name << "=\"" << value << "\"\n"; }
void assign(std::ostream& out, const char* name, int value) { out << name << '=' << value << '\n'; }

template <typename Boxes>
void assignArray(std::ostream& out, const char* name, const Boxes& boxes) {
    out << name << "=(";
    const char* separator = "";
    for (const Box& box : boxes) {
        out << separator << '"' << text(box) << '"';
        separator = " ";
    }
    out << ")\n";
}

void write(std::ostream& out) {
    using namespace layout;
    out << "# Form1's geometry, written at build time from game/layout.h by layout_for_scripts: do not edit.\n"
           "# Boxes are \"X Y W H\" in Form1's own pixels, colours \"R G B\".\n";
    assign(out, "FORM_WIDTH", kFormWidth);
    assign(out, "FORM_HEIGHT", kFormHeight);
    assign(out, "START_BUTTON", text(kStartButton));
    out << "# The start button's face inside its two-pixel bevel, where the caption sits.\n";
    assign(out, "START_BUTTON_INSIDE", text(kStartButton.inset(2)));
    assign(out, "RECORD_COUNTER", text(kRecordCounter));
    assign(out, "SCORE_COUNTER", text(kScoreCounter));
    out << "# The reel display with its black border, and Picture2, the drawable inside.\n";
    assign(out, "REEL_DISPLAY", text(kReelDisplay));
    assign(out, "PICTURE2", text(kPicture2));

    out << "# The stop/hold buttons left to right, and their coloured insides within the black border.\n";
    assignArray(out, "STOP_BUTTONS", kStopButtons);
    assignArray(out, "STOP_BUTTON_INSIDES", layout_export::stopButtonInsides());

    out << "# The six lamps: group 0 (symbols found anywhere) slots 0-2, then group 1 (symbols in their column).\n";
    assignArray(out, "LAMPS", layout_export::lamps());
    assign(out, "LAMP_SIZE", kLampSize);

    out << "# Each reel's window as far as Picture2 shows it, in Form1's pixels.\n";
    assignArray(out, "REEL_WINDOWS", layout_export::reelWindows());

    out << "# The sprite sheet: symbol columns side by side, the strip down to the lamps' row, the lamps along it.\n";
    assign(out, "SHEET_WIDTH", kSheetWidth);
    assign(out, "SYMBOL_SIZE", kSymbolSize);
    assign(out, "SHEET_LAMP_ROW", kLampRow);

    out << "# The colours of the controls.\n";
    assign(out, "PICTURE2_GROUND", text(kPicture2Ground));
    assign(out, "START_FACE", text(kStartFace));
    assign(out, "DARK_RED", text(rgbOf(ButtonColour::DarkRed)));
    assign(out, "GREEN", text(rgbOf(ButtonColour::Green)));
    assign(out, "RED", text(rgbOf(ButtonColour::Red)));
}

}  // namespace

int main(int argc, char** argv) {
    return layout_export::writeLayoutFile(argc, argv, "layout_for_scripts", write);
}
