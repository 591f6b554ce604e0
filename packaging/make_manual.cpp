// Writes the manual page in one of the catalogue's languages: make_manual ENGLISH_PAGE LANG OUT. Every word comes from
// messages the program already has (the launcher's comment, --help, How to play, where the coins are kept), so a
// language's page needs nothing translated twice; the heading line and the synopsis, which hold no words to
// translate, are the English page's. The English page itself is written by hand, with more than the program says:
// the environment and the exit statuses, which this page points to.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/how_to_play.h"
#include "app/usage.h"
#include "language/catalogue.h"
#include "language/translation.h"
#include "text/roff.h"

namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// A paragraph of --help's lines as one: a space where the break was between two words, nothing where it was beside
// a wide character, as Japanese runs on without spaces.
std::string joined(std::string_view lines) {
    std::string paragraph;
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        const std::string_view line = lines.substr(start, end - start);
        if (!paragraph.empty() && !line.empty() && isAscii(paragraph.back()) && isAscii(line.front()))
            paragraph += ' ';
        paragraph += line;
        start = end + 1;
    }
    return paragraph;
}

// --help's own part after its first line (the synopsis, which the page has in its own form), a .PP for each of its
// paragraphs.
std::string description(std::string_view usage) {
    std::string roff;
    std::string_view rest = usage.substr(usage.find('\n') + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find("\n\n");
        roff += ".PP\n" + roffLines(joined(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
        while (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    }
    return roff;
}

// --help's options, "  -h, --help       print this help and exit", as a .TP each: the options in bold, then what
// they do.
std::string options(std::string_view lines) {
    std::string roff;
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start);
        const std::string_view line = lines.substr(start, end - start);
        const std::size_t names = line.find_first_not_of(' ');
        const std::size_t gap = line.find("  ", names);
        const std::size_t what = line.find_first_not_of(' ', gap);
        roff += ".TP\n.B " + roffLines(line.substr(names, gap - names)) + roffLines(line.substr(what));
        start = end + 1;
    }
    return roff;
}

// The English page's line that starts with `start`, with its newline; and from that line up to the next section.
std::string lineOf(const std::string& page, std::string_view start) {
    const std::size_t from = page.find("\n" + std::string(start)) + 1;
    return page.substr(from, page.find('\n', from) + 1 - from);
}
std::string sectionOf(const std::string& page, std::string_view heading) {
    const std::size_t from = page.find("\n.SH " + std::string(heading) + "\n");
    const std::size_t body = page.find('\n', from + 1) + 1;
    return page.substr(body, page.find("\n.SH ", body) + 1 - body);
}

std::string heading(std::string_view name) { return ".SH " + roffLines(name); }

std::string page(const std::string& english) {
    // The encoding named on the first line, as man-db and groff read it: without it man-db guesses a language's
    // legacy one from the page's folder (EUC-JP for ja).
    std::string roff = ".\\\" -*- coding: UTF-8 -*-\n.\\\" Made by make_manual from the catalogue (po/" +
                       std::string(languageCode()) + ".po) and the English page: do not edit.\n";
    // The heading line: the name, the section, the date and the version as they are, the manual's name translated.
    std::string title = lineOf(english, ".TH ");
    title.replace(title.rfind("\"Games\""), 7, "\"" + std::string(translatedIn("man page", "Games")) + "\"");
    // Lines filled flush left and never hyphenated: groff's hyphenation and spreading of spaces are English's.
    roff += title + ".ad l\n.nh\n";
    roff += heading(translatedIn("man page", "NAME"));
    // The launcher's comment, which says what the game is in a line.
    roff += "plimzo \\- " + roffLines(translated("A picture slot machine that hides a hit-and-blow puzzle"));
    roff += heading(translatedIn("man page", "SYNOPSIS")) + sectionOf(english, "SYNOPSIS");
    roff += heading(translatedIn("man page", "DESCRIPTION")) + description(usage());
    roff += heading(translatedIn("man page", "HOW TO PLAY")) + howToPlayRoff(howToPlay());
    roff += heading(translatedIn("man page", "OPTIONS")) + options(helpOptions());
    roff += heading(translatedIn("man page", "FILES")) + ".PP\n" + roffLines(whereTheCoinsAreKept());
    roff += heading(translatedIn("man page", "SEE ALSO")) + ".PP\n" +
            roffLines(translated("The English page, LC_ALL=C man 6 plimzo, also tells which environment variables "
                                 "the game reads and with which status it ends."));
    return roff;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_manual ENGLISH_PAGE LANG OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string english(std::istreambuf_iterator<char>(in), {});
    const std::string_view language = argv[2];
    for (const Catalogue& catalogue : kCatalogues)
        if (catalogue.language == language) useCatalogue(&catalogue);
    if (!in || languageCode() != language) {
        std::fprintf(stderr, "make_manual: cannot read %s, or the catalogue has no %s\n", argv[1], argv[2]);
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << page(english);
    return out.flush() ? 0 : 1;
}
