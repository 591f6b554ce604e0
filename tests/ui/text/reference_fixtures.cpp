// The fixture reader: a header, then exactly as many rows of exactly the stated width as the header says.
#include "reference_fixtures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Splits a header by position: the text lies between the first two quotes, the width follows the
// last space and the height the last 'x'. For a header ending in "13x17", std::stoi stops at the
// 'x', so the mask is 13 wide and 17 high, and the kind is what precedes the space before the
// opening quote.
ReferenceRendering parseHeader(const std::string& line, const std::string& where) {
    const auto open = line.find('"'), close = line.find('"', open + 1);
    const auto size = line.rfind(' '), times = line.rfind('x');
    // If the last 'x' comes before the last space, the size is not at the end of the line, so the
    // line is refused rather than misread.
    if (open == std::string::npos || close == std::string::npos || size == std::string::npos || times < size)
        throw std::runtime_error(where + ": not a header: " + line);
    ReferenceRendering rendering;
    rendering.header = line;
    rendering.kind = line.substr(0, open == 0 ? 0 : open - 1);
    rendering.text = line.substr(open + 1, close - open - 1);
    rendering.pixels = TextMask(std::stoi(line.substr(size + 1)), std::stoi(line.substr(times + 1)));
    return rendering;
}

}  // namespace

std::vector<ReferenceRendering> readReferenceFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<ReferenceRendering> renderings;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Lines starting with '#' count as comments only before the first block.
        if (line.empty() || (line[0] == '#' && renderings.empty())) continue;
        ReferenceRendering rendering = parseHeader(line, path + ":" + std::to_string(lineNumber));
        TextMask& pixels = rendering.pixels;
        // Exactly height rows follow each header, each counted so that an error names that row's
        // own line. A short file, a row of another width or any character other than '#' and '.'
        // throws.
        for (int y = 0; y < pixels.height; ++y) {
            ++lineNumber;
            if (!std::getline(in, line) || static_cast<int>(line.size()) != pixels.width ||
                line.find_first_not_of("#.") != std::string::npos)
                throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": not a row of the rendering");
            for (int x = 0; x < pixels.width; ++x)
                if (line[static_cast<std::size_t>(x)] == '#') pixels.mark(x, y);
        }
        renderings.push_back(std::move(rendering));
    }
    if (renderings.empty()) throw std::runtime_error(path + ": no renderings");
    return renderings;
}
