// What the two generated layouts (the end-to-end scripts' layout.sh, the browser tests' layout.json) share: the places
// derived from game/layout.h, and the one-argument program that writes a layout file.
#pragma once

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <ostream>

#include "game/layout.h"

namespace layout_export {

// The stop/hold buttons' coloured insides within their black border.
inline std::array<Box, 3> stopButtonInsides() {
    std::array<Box, 3> insides{};
    for (std::size_t i = 0; i < insides.size(); ++i) insides[i] = layout::kStopButtons[i].inset(1);
    return insides;
}

// The six lamps: group 0 (symbols found anywhere) slots 0-2, then group 1 (symbols in their own column).
inline std::array<Box, 6> lamps() {
    std::array<Box, 6> all{};
    for (int i = 0; i < 6; ++i) all[static_cast<std::size_t>(i)] = layout::lampBox(i / 3, i % 3);
    return all;
}

// Each reel's window as far as Picture2 shows it, in Form1's pixels.
inline std::array<Box, 3> reelWindows() {
    using namespace layout;
    std::array<Box, 3> reels{};
    for (int i = 0; i < 3; ++i)
        reels[static_cast<std::size_t>(i)] = {kPicture2.x + reelLeft(i), kPicture2.y, kReelWidth,
                                              std::min(kReelHeight, kPicture2.h)};
    return reels;
}

// The whole program: `program OUTPUT` writes the layout there; 2 for a wrong call, 1 when the file cannot be written.
inline int writeLayoutFile(int argc, char** argv, const char* program, void (*write)(std::ostream&)) {
    if (argc != 2) {
        std::cerr << "usage: " << program << " OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    write(out);
    out.close();
    if (!out) {
        std::cerr << program << ": cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace layout_export
