// Writes the page's shell with its words in every language the build has a catalogue for: make_page_words SHELL OUT.
// The shell is the English page; its script shows another language's words (PAGE_WORDS) where the browser asks for
// it, before the program loads and whether or not it ever does. The shell's own English must be what the messages
// say, or the build stops: a sentence changed in one place and not the other would leave every translation of it
// behind.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "language/catalogue.h"
#include "language/translation.h"
#include "page_words.h"
#include "text/quoted.h"

namespace {

// The line the words take the place of.
constexpr std::string_view kMarker =
    "<!-- The page's words in its other languages: make_page_words writes them here -->";

// The HTML as a browser shows it: without comments, each run of white space one space.
std::string normalised(std::string_view html) {
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        if (html.substr(at, 4) == "<!--") {
            const std::size_t end = html.find("-->", at);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const char c = html[at++];
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (!space)
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// What the shell has for the word: the attribute's value in the element's tag, or the HTML inside the element (to
// its closing tag, past any element of the same name inside it); nothing when there is no such element or attribute.
std::optional<std::string> inShell(std::string_view shell, const PageWord& word) {
    const std::size_t id = shell.find(" id=\"" + std::string(word.id) + '"');
    const std::size_t open = id == std::string_view::npos ? id : shell.rfind('<', id);
    const std::size_t close = id == std::string_view::npos ? id : shell.find('>', id);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = shell.substr(open, close - open);
    if (!word.attribute.empty()) {
        const std::string start = ' ' + std::string(word.attribute) + "=\"";
        const std::size_t value = tag.find(start);
        if (value == std::string_view::npos) return std::nullopt;
        const std::size_t from = value + start.size();
        return std::string(tag.substr(from, tag.find('"', from) - from));
    }
    const std::string name(tag.substr(1, tag.find_first_of(" \n") - 1));
    int depth = 1;
    for (std::size_t at = close + 1; (at = shell.find('<', at)) != std::string_view::npos; ++at) {
        if (shell.substr(at + 1, name.size() + 1) == name + ">" || shell.substr(at + 1, name.size() + 1) == name + " ")
            ++depth;
        else if (shell.substr(at, name.size() + 3) == "</" + name + ">" && --depth == 0)
            return std::string(shell.substr(close + 1, at - close - 1));
    }
    return std::nullopt;
}

// A JavaScript string: UTF-8 as it is, '<' escaped so that no text ends the script or opens a comment in it.
std::string javaScriptString(std::string_view text) {
    return '"' + replacedEach(text, {{'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}, {'<', "\\u003c"}}) + '"';
}

// PAGE_WORDS: for each language, its words as [id, attribute, text], the attribute empty for an element's HTML. A
// language's name is its catalogue's, "ja" or "pt_BR".
std::string pageWordsScript() {
    std::string script = "<script>\n  const PAGE_WORDS = {";
    for (const Catalogue& catalogue : kCatalogues) {
        useCatalogue(&catalogue);
        script += "\n    " + javaScriptString(catalogue.language) + ": [";
        for (const PageWord& word : pageWords())
            script += "\n      [" + javaScriptString(word.id) + ", " + javaScriptString(word.attribute) + ", " +
                      javaScriptString(word.text) + "],";
        script += "\n    ],";
    }
    useCatalogue(nullptr);
    return script + "\n  };\n</script>";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_page_words SHELL OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string shell(std::istreambuf_iterator<char>(in), {});
    const std::size_t marker = shell.find(kMarker);
    if (!in || marker == std::string::npos) {
        std::cerr << argv[1] << ": cannot be read, or lacks the line\n  " << kMarker << '\n';
        return 1;
    }
    int faults = 0;
    for (const PageWord& word : pageWords()) {
        const std::optional<std::string> english = inShell(shell, word);
        const std::string where =
            std::string(word.id) + (word.attribute.empty() ? "" : " " + std::string(word.attribute));
        if (!english) {
            std::cerr << argv[1] << ": no " << where << '\n';
            ++faults;
        } else if (normalised(*english) != normalised(word.text)) {
            std::cerr << argv[1] << ": " << where << " is not what its messages say (app/making/page_words.cpp):\n  "
                      << normalised(*english) << "\n  " << normalised(word.text) << '\n';
            ++faults;
        }
    }
    if (faults > 0) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << shell.substr(0, marker) << pageWordsScript() << shell.substr(marker + kMarker.size());
    return out.flush() ? 0 : 1;
}
