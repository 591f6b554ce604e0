// How to play against the rules: the pay table of every front end (the desktop's box, the man page, the README, the
// page's table) lists exactly the pairs of counts that scoring can give, each with the coins PAYTABLE pays for it.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>

#include "app/how_to_play.h"
#include "language/catalogue.h"
#include "language/chosen_language.h"
#include "language/translation.h"
#include "language/wording.h"
#include "text/utf8.h"
#include "text/wrapped.h"
#include "game/scoring.h"

namespace {

using Pays = std::map<std::pair<int, int>, int>;  // (yellow lamps, red lamps) to coins

// Every pair scoring gives when every answer a puzzle can draw meets every position a reel can rest or start on,
// items included, with what PAYTABLE pays for it.
Pays whatScoringGives() {
    const i16 positions[] = {-16, 16, 48, 80, 112, 144, 176, 208, 240, 272, 304};
    const i16 answers[] = {-16, 16, 48, 80, 144, 176, 208, 240, 304};
    Pays pays;
    GameState state{};
    for (const i16 a0 : answers)
        for (const i16 a1 : answers)
            for (const i16 a2 : answers)
                for (const i16 r0 : positions)
                    for (const i16 r1 : positions)
                        for (const i16 r2 : positions) {
                            state.ANSWER = {a0, a1, a2};
                            state.REELPOS = {r0, r1, r2};
                            state.BASESPEED = {10, 10, 10};
                            const SpinScore score = SCORESPIN(state);
                            pays[{score.FOUND, score.HITS}] = PAYTABLE(score.HITS, score.FOUND);
                        }
    return pays;
}

std::string fileText(const std::string& path) {
    std::ifstream in(std::string(PLIMZO_SOURCE_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "2 yellow: 10 coins; with 1 red: 11; with 2 red: 15", a line each, as the box and the man page have them.
Pays fromLines(const std::string& text) {
    Pays pays;
    const std::regex line(R"((\d+) yellow: (\d+) coins((?:; with \d+ red: \d+)*))");
    const std::regex withRed(R"(; with (\d+) red: (\d+))");
    for (std::sregex_iterator at(text.begin(), text.end(), line), end; at != end; ++at) {
        const int yellow = std::stoi((*at)[1]);
        pays[{yellow, 0}] = std::stoi((*at)[2]);
        const std::string reds = (*at)[3];
        for (std::sregex_iterator red(reds.begin(), reds.end(), withRed); red != end; ++red)
            pays[{yellow, std::stoi((*red)[1])}] = std::stoi((*red)[2]);
    }
    return pays;
}

// A grid with a column for each count of red lamps and a row for each count of yellow ones, as the page's HTML table
// and the README's Markdown table have it: the header's cells and the row's cells, as the patterns find them.
Pays fromGrid(const std::string& text, const std::regex& headerCell, const std::regex& row, const std::regex& cell) {
    std::vector<int> reds;
    for (std::sregex_iterator at(text.begin(), text.end(), headerCell), end; at != end; ++at)
        reds.push_back(std::stoi((*at)[1]));
    Pays pays;
    for (std::sregex_iterator at(text.begin(), text.end(), row), end; at != end; ++at) {
        const int yellow = std::stoi((*at)[1]);
        const std::string cells = (*at)[2];
        std::size_t column = 0;
        for (std::sregex_iterator value(cells.begin(), cells.end(), cell); value != end; ++value, ++column) {
            if ((*value)[1] == "–") continue;  // a pair scoring never gives
            EXPECT_LT(column, reds.size()) << "a row longer than the header: " << (*at)[0];
            if (column < reds.size()) pays[{yellow, reds[column]}] = std::stoi((*value)[1]);
        }
    }
    return pays;
}

Pays fromHtml(const std::string& text) {
    return fromGrid(text, std::regex(R"(<th>(\d+) red</th>)"),
                    std::regex(R"(<tr><th>(\d+) yellow</th>((?:<td>[^<]*</td>)*)</tr>)"),
                    std::regex(R"(<td>([^<]*)</td>)"));
}

Pays fromMarkdown(const std::string& text) {
    return fromGrid(text, std::regex(R"(\| (\d+) red )"), std::regex(R"(\n\| (\d+) yellow \|((?: [^|\n]+ \|)+))"),
                    std::regex(R"( ([^|\n]+) \|)"));
}

TEST(HowToPlay, EveryPayTableListsWhatScoringGivesWithPaytablesCoins) {
    const Pays expected = whatScoringGives();
    ASSERT_EQ(expected.size(), 9u) << "scoring gives nine pairs of counts";
    const struct {
        const char* where;
        Pays shown;
    } cases[] = {
        {"the desktops' box", fromLines(howToPlayText("Coins are kept here."))},
        {"the man page", fromLines(fileText("packaging/plimzo.6"))},
        {"the README", fromMarkdown(fileText("README.md"))},
        {"the page", fromHtml(fileText("app/web/shell.html"))},
    };
    for (const auto& [where, shown] : cases) EXPECT_EQ(shown, expected) << where;
}

// Wherever a player reads about the game, F1 is named; --help's own test asks the same of it. The AppStream data and
// the Windows README are made at build time: their English source is read.
TEST(HowToPlay, EveryDocumentForPlayersSaysThatF1ShowsHowToPlay) {
    const std::regex saysF1(R"(F1[^.]*shows\s+how\s+to\s+play)");
    for (const char* document : {"README.md", "packaging/plimzo.6", "packaging/io.plimzo.Plimzo.metainfo.xml.in",
                                 "packaging/windows/making/make_windows_texts.cpp", "app/web/shell.html"})
        EXPECT_TRUE(std::regex_search(fileText(document), saysF1)) << document;
}

// --help and the box have no one to wrap their lines but this.
TEST(HowToPlay, WrappingBreaksAtSpacesWithinTheWidthAndKeepsEveryWord) {
    const HowToPlay& text = howToPlay();
    std::vector<std::string_view> paragraphs = text.rules;
    paragraphs.insert(paragraphs.end(), text.endings.begin(), text.endings.end());
    for (const std::size_t columns : {12u, 79u, 120u}) {
        for (const std::string_view paragraph : paragraphs) {
            const std::string lines = wrapped(paragraph, columns);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), '\n');
            std::string joined;
            for (std::size_t start = 0; start < lines.size();) {
                const std::size_t end = lines.find('\n', start);
                const std::string line = lines.substr(start, end - start);
                EXPECT_TRUE(line.size() <= columns || line.find(' ') == std::string::npos)
                    << columns << " columns: " << line;
                joined += (joined.empty() ? "" : " ") + line;
                start = end + 1;
            }
            EXPECT_EQ(joined, paragraph) << columns << " columns";
        }
    }
}

// The voice reads the rules worded for the ear: English as written, Japanese in kana and digits, since espeak-ng names
// every kanji "Chinese letter"; every paragraph and every line of the pay table is there, and the coins' counts.
TEST(HowToPlay, ForTheEarJapaneseIsSpeltInKanaAndEnglishIsAsWritten) {
    EXPECT_EQ(howToPlayText("Kept here.", kSpoken), howToPlayText("Kept here."));
    const std::vector<std::string> japanese{"ja"};
    useCatalogue(catalogueFor(japanese, kCatalogues));
    const std::string written = howToPlayText("");
    const std::string heard = howToPlayText("", kSpoken);
    useCatalogue(nullptr);
    const auto isKanji = [](char32_t point) {
        return (point >= 0x4E00 && point <= 0x9FFF) || (point >= 0x3400 && point <= 0x4DBF);
    };
    const std::vector<char32_t> points = decodeUtf8(heard);
    EXPECT_EQ(std::count_if(points.begin(), points.end(), isKanji), 0) << heard;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), '\n'), std::count(written.begin(), written.end(), '\n'))
        << "a line heard for each line shown";
    for (const char* coins : {"10", "11", "15", "30", "31", "45"}) EXPECT_NE(heard.find(coins), std::string::npos) << coins;
}

}  // namespace
