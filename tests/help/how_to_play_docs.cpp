// Writes How to play (app/how_to_play.cpp) into the documents that carry it, between their markers: the README in
// Markdown, the man page in roff, the page's shell in HTML with the pay table as a real table. With --check it writes
// nothing and fails, naming each document that no longer holds the text, which is how the suite runs it.
//
// Usage: how_to_play_docs [--check] SOURCE_ROOT
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/how_to_play.h"
#include "app/how_to_play_html.h"
#include "text/wrapped.h"

namespace {

constexpr std::string_view kWhence = "How to play: written from app/how_to_play.cpp by tests/help/how_to_play_docs";
constexpr std::string_view kEnd = "End of How to play";

std::string asMarkdown(const HowToPlay& text) {
    std::string markdown;
    eachPart(
        text, [&](std::string_view paragraph) { markdown += wrapped(paragraph, 120) + '\n'; },
        [&] {
            const PayGrid grid = payGridOf(text.payTable);
            std::string header = "|  |", rule = "|---|";
            for (const i16 red : grid.reds) {
                header += " " + redHeading(red) + " |";
                rule += "---|";
            }
            markdown += header + '\n' + rule + '\n';
            for (const i16 yellow : grid.yellows) {
                markdown += "| " + yellowHeading(yellow) + " |";
                for (const i16 red : grid.reds) markdown += " " + grid.cell(yellow, red) + " |";
                markdown += '\n';
            }
            markdown += '\n';
        });
    markdown.pop_back();
    return markdown;
}

struct Document {
    std::string path;  // from the source root
    std::string begin, end;
    std::string (*render)(const HowToPlay&);
};

const Document kDocuments[] = {
    {"README.md", "<!-- " + std::string(kWhence) + " -->", "<!-- " + std::string(kEnd) + " -->", asMarkdown},
    {"packaging/plimzo.6", ".\\\" " + std::string(kWhence), ".\\\" " + std::string(kEnd), howToPlayRoff},
    {"app/web/shell.html", "  <!-- " + std::string(kWhence) + " -->", "  <!-- " + std::string(kEnd) + " -->", howToPlayHtml},
};

std::optional<std::string> contentsOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The document with the text between its markers; nothing when it has no markers.
std::optional<std::string> withTheText(const std::string& contents, const Document& document) {
    const std::string begin = document.begin + '\n', end = '\n' + document.end + '\n';
    const std::size_t from = contents.find(begin);
    if (from == std::string::npos) return std::nullopt;
    const std::size_t to = contents.find(end, from + begin.size() - 1);
    if (to == std::string::npos) return std::nullopt;
    return contents.substr(0, from + begin.size()) + document.render(howToPlay()) + contents.substr(to + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool check = arguments.size() == 2 && arguments[0] == "--check";
    if (arguments.size() != (check ? 2u : 1u)) {
        std::fprintf(stderr, "usage: how_to_play_docs [--check] SOURCE_ROOT\n");
        return 2;
    }
    const std::string root(arguments.back());
    int failures = 0;
    for (const Document& document : kDocuments) {
        const std::string file = root + "/" + document.path;
        const auto contents = contentsOf(file);
        const auto written = contents ? withTheText(*contents, document) : std::nullopt;
        if (!written) {
            std::printf("FAIL - %s: cannot be read, or lacks the lines\n  %s\n  %s\n", document.path.c_str(),
                        document.begin.c_str(), document.end.c_str());
            ++failures;
        } else if (*written == *contents) {
            std::printf("ok   - %s holds How to play\n", document.path.c_str());
        } else if (check) {
            std::printf("FAIL - %s no longer holds How to play: how_to_play_docs %s writes it there\n",
                        document.path.c_str(), root.c_str());
            ++failures;
        } else if (std::ofstream out(file, std::ios::binary); out << *written && out.flush()) {
            std::printf("wrote How to play into %s\n", document.path.c_str());
        } else {
            std::printf("FAIL - cannot write %s\n", document.path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
