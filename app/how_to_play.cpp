// How to play's words, and its pay table taken from scoring itself.
#include "how_to_play.h"

#include <array>
#include <set>
#include <utility>

#include "game/scoring.h"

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

const std::string_view kKeys =
    "Keys: Space or Enter press the start button; 1, 2 and 3 the buttons under the reels; F1 shows how to play.";

const HowToPlay& howToPlay() {
    static const HowToPlay text{
        .rules =
            {
                "Each turn costs a coin: press the start button (small and yellow, top right) and every reel that is "
                "not held spins. Stop each with the button under it, or with the keys 1, 2 and 3.",
                "When the reels rest, the six lamps at the bottom count the hidden answer's symbols (one for each "
                "reel) they show: the left three light yellow (H), one for each on the reels in any column, the right "
                "three red (B), one for each in its own column. The magnifier slows its reel for the rest of the "
                "puzzle, the bomb speeds it up; neither is in the answer.",
                "Between turns, click the button under a reel to hold it (green) or let it go. Hold all three and "
                "press start to call: for its coin, the answer slides in under the reels and pays for the lamps they "
                "would light, and a new puzzle begins.",
            },
        .payTableTitle = "What the answer pays when it is revealed:",
        .payTable = scoredPayTable(),
        .endings =
            {
                "When a turn spends the last coin, the answer is revealed and paid all the same; if that leaves no "
                "coins, the game is over and the next one starts with 20.",
                kKeys,
            },
    };
    return text;
}

std::vector<std::string> payTableLines(const std::vector<Payout>& table) {
    std::vector<std::string> lines;
    for (auto payout = table.begin(); payout != table.end(); ++payout) {
        const bool newLine = payout == table.begin() || payout[-1].yellow != payout->yellow;
        if (newLine) {
            lines.push_back(std::to_string(payout->yellow) + " yellow: ");
        } else {
            lines.back() += "; ";
        }
        if (payout->red == 0)
            lines.back() += std::to_string(payout->coins) + " coins";
        else
            lines.back() += "with " + std::to_string(payout->red) + " red: " + std::to_string(payout->coins);
    }
    return lines;
}

std::string wrapped(std::string_view paragraph, std::size_t columns) {
    std::string text, line;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > columns) {
            text += line + '\n';
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    if (!line.empty()) text += line + '\n';
    return text;
}

std::string howToPlayText(std::string_view whereTheCoinsAreKept) {
    const HowToPlay& text = howToPlay();
    std::string box;
    for (const std::string_view paragraph : text.rules) box += std::string(paragraph) + "\n\n";
    box += std::string(text.payTableTitle) + '\n';
    for (const std::string& line : payTableLines(text.payTable)) box += "  " + line + '\n';
    for (const std::string_view paragraph : text.endings) box += '\n' + std::string(paragraph) + '\n';
    // The front end's word follows the keys without a blank line: a box on a small screen has no line to spare.
    box += whereTheCoinsAreKept;
    return box;
}
