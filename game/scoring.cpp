// Items first, then exact matches, then each answer slot takes the lowest free reel of another column.
#include "scoring.h"

#include <algorithm>
#include <array>

SpinScore SCORESPIN(GameState& s) {
    SpinScore score;
    for (std::size_t i = 0; i < 3; ++i) {
        const i16 p = s.REELPOS[i];
        if (p == kMagnifierPosition) {
            if (s.BASESPEED[i] > 5) s.BASESPEED[i] = static_cast<i16>(s.BASESPEED[i] - 3);
            score.REELMARK[i] = Mark::Cross;
        } else if (p == kBombPosition) {
            s.BASESPEED[i] = std::min<i16>(static_cast<i16>(s.BASESPEED[i] + 3), kMaxBaseSpeed);
            score.REELMARK[i] = Mark::Cross;
        } else if (s.ANSWER[i] == p) {
            ++score.HITS;
            ++score.FOUND;
            score.REELMARK[i] = Mark::Exact;
            score.ANSMARK[i] = Mark::Exact;
        }
    }
    for (std::size_t t = 0; t < 3; ++t) {
        if (score.ANSMARK[t] != Mark::None) continue;
        for (std::size_t r = 0; r < 3; ++r) {
            if (r == t || score.REELMARK[r] != Mark::None || s.ANSWER[t] != s.REELPOS[r]) continue;
            score.REELMARK[r] = Mark::Cross;
            score.ANSMARK[t] = Mark::Cross;
            ++score.FOUND;
            break;
        }
    }
    return score;
}

i16 PAYTABLE(i16 HITS, i16 FOUND) {
    static constexpr std::array<i16, 4> forHits{0, 1, 5, 15};
    static constexpr std::array<i16, 4> forFound{0, 2, 10, 30};
    return static_cast<i16>(forHits[static_cast<std::size_t>(HITS)] + forFound[static_cast<std::size_t>(FOUND)]);
}
