// How to play as HTML, its pay table a real table: the page's section in every language (app/making/make_page_words)
// and the English one its shell keeps (tests/help/how_to_play_docs). The README's Markdown table takes the same grid.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/how_to_play.h"

// The grid of the pay table: a row for each count of yellow lamps, a column for each count of red ones, the coins
// where scoring can give the pair and a dash where it cannot.
struct PayGrid {
    std::vector<i16> yellows, reds;
    std::function<std::string(i16 yellow, i16 red)> cell;
};
PayGrid payGridOf(const std::vector<Payout>& table);

// The grid's headings in the player's language: "2 red" over a column, "1 yellow" before a row.
std::string redHeading(i16 red);
std::string yellowHeading(i16 yellow);

// Text as HTML: &, < and > escaped.
std::string htmlText(std::string_view text);

// The paragraphs and the table, each on lines of their own indented as the shell has them.
std::string howToPlayHtml(const HowToPlay& text);
