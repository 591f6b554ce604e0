// How to play's words, and its pay table taken from scoring itself.
#include "how_to_play.h"

#include <array>
#include <set>
#include <utility>

#include "game/scoring.h"
#include "language/translation.h"
#include "language/wording.h"
#include "text/roff.h"

namespace {

// Every pair of counts scoring can give, found by scoring every pattern of equal and different symbols: the three
// answer slots drawn from three symbols, the three reels from those and a fourth. No reasoning about scoring is
// repeated here, so the table follows the rules wherever they go.
std::vector<Payout> scoredPayTable() {
    constexpr std::array<i16, 4> kSymbols{16, 48, 80, 144};  // four ordinary symbols, neither item among them
    std::set<std::pair<i16, i16>> counts;                   // yellow, red
    GameState state{};
    for (int answers = 0; answers < 3 * 3 * 3; ++answers) {
        for (int reels = 0; reels < 4 * 4 * 4; ++reels) {
            for (std::size_t i = 0, answerDigit = 1, reelDigit = 1; i < 3; ++i, answerDigit *= 3, reelDigit *= 4) {
                state.ANSWER[i] = kSymbols[answers / answerDigit % 3];
                state.REELPOS[i] = kSymbols[reels / reelDigit % 4];
            }
            const SpinScore score = SCORESPIN(state);
            counts.emplace(score.FOUND, score.HITS);
        }
    }
    std::vector<Payout> table;
    for (const auto& [yellow, red] : counts) table.push_back({yellow, red, PAYTABLE(red, yellow)});
    return table;
}

}  // namespace

std::string_view keys(const Wording& wording) {
    return wording.worded(
        "Keys: Space or Enter press the start button; 1, 2 and 3 the buttons under the reels; F1 shows how to play.");
}

std::string_view howToPlayTitle() { return translated("How to play Plimzo"); }

HowToPlay howToPlay(const Wording& wording) {
    static const std::vector<Payout> payTable = scoredPayTable();
    return {
        .rules =
            {
                wording.worded("Each turn costs a coin: press the start button (small and yellow, top right) and every "
                               "reel that is not held spins. Stop each with the button under it, or with the keys 1, 2 "
                               "and 3."),
                wording.worded("When the reels rest, the six lamps at the bottom count the hidden answer's symbols "
                               "(one for each reel) they show: the left three light yellow (H), one for each on the "
                               "reels in any column, the right three red (B), one for each in its own column. The "
                               "magnifier slows its reel for the rest of the puzzle, the bomb speeds it up; neither is "
                               "in the answer."),
                wording.worded("Between turns, click the button under a reel to hold it (green) or let it go. Hold all "
                               "three and press start to call: for its coin, the answer slides in under the reels and "
                               "pays for the lamps they would light, and a new puzzle begins."),
            },
        .payTableTitle = wording.worded("What the answer pays when it is revealed:"),
        .payTable = payTable,
        .endings =
            {
                wording.worded("When a turn spends the last coin, the answer is revealed and paid all the same; if "
                               "that leaves no coins, the game is over and the next one starts with 20."),
                keys(wording),
            },
    };
}

std::vector<std::string> payTableLines(const std::vector<Payout>& table, const Wording& wording) {
    std::vector<std::string> lines;
    for (auto payout = table.begin(); payout != table.end(); ++payout) {
        const bool newLine = payout == table.begin() || payout[-1].yellow != payout->yellow;
        if (newLine) {
            // TRANSLATORS: a line of the pay table begins with the count of yellow lamps, {1}.
            lines.push_back(filledIn(wording.worded("{1} yellow: "), {std::to_string(payout->yellow)}));
        } else {
            // TRANSLATORS: between two payouts of one line of the pay table.
            lines.back() += wording.worded("; ");
        }
        const std::string coins = std::to_string(payout->coins);
        if (payout->red == 0)
            lines.back() += filledIn(
                wording.wordedCount("{1} coin", "{1} coins", static_cast<unsigned long>(payout->coins)), {coins});
        else
            // TRANSLATORS: {1} red lamps beside the line's yellow ones pay {2} coins.
            lines.back() += filledIn(wording.worded("with {1} red: {2}"), {std::to_string(payout->red), coins});
    }
    return lines;
}

std::string howToPlayText(std::string_view whereTheCoinsAreKept, const Wording& wording) {
    const HowToPlay text = howToPlay(wording);
    std::string box;
    for (const std::string_view paragraph : text.rules) box += std::string(paragraph) + "\n\n";
    box += std::string(text.payTableTitle) + '\n';
    for (const std::string& line : payTableLines(text.payTable, wording)) box += "  " + line + '\n';
    for (const std::string_view paragraph : text.endings) box += '\n' + std::string(paragraph) + '\n';
    // The front end's word follows the keys without a blank line: a box on a small screen has no line to spare.
    box += whereTheCoinsAreKept;
    return box;
}

void eachPart(const HowToPlay& text, const std::function<void(std::string_view)>& paragraph,
              const std::function<void()>& table) {
    for (const std::string_view rule : text.rules) paragraph(rule);
    paragraph(text.payTableTitle);
    table();
    for (const std::string_view ending : text.endings) paragraph(ending);
}

std::string howToPlayRoff(const HowToPlay& text) {
    std::string roff;
    eachPart(
        text, [&](std::string_view paragraph) { roff += ".PP\n" + roffLines(paragraph); },
        [&] {
            roff += ".RS\n.nf\n";
            for (const std::string& line : payTableLines(text.payTable)) roff += roffLines(line);
            roff += ".fi\n.RE\n";
        });
    return roff;
}
