// How to play as HTML: each paragraph on lines indented as the page's shell has them.
#include "how_to_play_html.h"

#include <algorithm>
#include <set>

#include "language/translation.h"
#include "text/quoted.h"

namespace {

// The table's empty cells: pairs of counts that scoring never gives.
constexpr std::string_view kNever = "–";

// An HTML paragraph on lines of at most 112 characters after their indent, as the page's shell has them, broken at
// its spaces alone: a line break shows as a space, which Japanese, written without them, must not gain between two of
// its characters (its paragraph stays one line).
std::string htmlParagraph(std::string_view paragraph) {
    const std::string text = "<p>" + htmlText(paragraph) + "</p>";
    std::string html = "  ";
    std::size_t lineLength = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::size_t wordLength = end - start;
        if (lineLength > 0 && lineLength + 1 + wordLength > 112) {
            html += "\n    ";
            lineLength = 0;
        } else if (lineLength > 0) {
            html += ' ';
            ++lineLength;
        }
        html += text.substr(start, wordLength);
        lineLength += wordLength;
        start = end + 1;
    }
    return html + '\n';
}

}  // namespace

PayGrid payGridOf(const std::vector<Payout>& table) {
    std::set<i16> yellows, reds;
    for (const Payout& payout : table) {
        yellows.insert(payout.yellow);
        reds.insert(payout.red);
    }
    return {{yellows.begin(), yellows.end()}, {reds.begin(), reds.end()}, [&table](i16 yellow, i16 red) {
                const auto found = std::find_if(table.begin(), table.end(), [&](const Payout& payout) {
                    return payout.yellow == yellow && payout.red == red;
                });
                return found == table.end() ? std::string(kNever) : std::to_string(found->coins);
            }};
}

std::string redHeading(i16 red) {
    // TRANSLATORS: the heading of a column of the pay table: {1} red lamps lit.
    return filledIn(translated("{1} red"), {std::to_string(red)});
}

std::string yellowHeading(i16 yellow) {
    // TRANSLATORS: the heading of a row of the pay table: {1} yellow lamps lit.
    return filledIn(translated("{1} yellow"), {std::to_string(yellow)});
}

std::string htmlText(std::string_view text) {
    return replacedEach(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}});
}

std::string howToPlayHtml(const HowToPlay& text) {
    std::string html;
    eachPart(
        text, [&](std::string_view paragraph) { html += htmlParagraph(paragraph); },
        [&] {
            const PayGrid grid = payGridOf(text.payTable);
            html += "  <table>\n    <tr><td></td>";
            for (const i16 red : grid.reds) html += "<th>" + htmlText(redHeading(red)) + "</th>";
            html += "</tr>\n";
            for (const i16 yellow : grid.yellows) {
                html += "    <tr><th>" + htmlText(yellowHeading(yellow)) + "</th>";
                for (const i16 red : grid.reds) html += "<td>" + grid.cell(yellow, red) + "</td>";
                html += "</tr>\n";
            }
            html += "  </table>\n";
        });
    return html;
}
