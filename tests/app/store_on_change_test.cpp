// Storing on change, for what may end the game at any moment: the first call stores, then only a change of SCORE or
// RECORD does, and a refused line is tried again until it is stored.
#include <gtest/gtest.h>

#include "app/store_on_change.h"
#include "game/save_file.h"
#include "testing/memory_save_store.h"

namespace {

TEST(StoreOnChange, StoresFirstThenOnlyWhatChangedAndTriesARefusedLineAgain) {
    struct Step {
        const char* what;
        i16 score, record;
        bool refusing;
        bool stores;  // whether the step asks the store for the line
        bool result;
    };
    const Step steps[] = {
        {"the first call stores what there is, so that a save that fell back is replaced", 30, 40, false, true, true},
        {"nothing changed", 30, 40, false, false, true},
        {"a coin taken", 29, 40, false, true, true},
        {"nothing changed again", 29, 40, false, false, true},
        {"a new record", 29, 41, false, true, true},
        {"a change the store refuses", 28, 41, true, true, false},
        {"the refused line is tried again, though nothing changed since", 28, 41, true, true, false},
        {"and stored once the store takes it", 28, 41, false, true, true},
        {"after which nothing changed", 28, 41, false, false, true},
        {"a change back to coins stored before is a change", 29, 41, false, true, true},
    };
    GameState state;
    MemorySaveStore saves;
    StoreOnChange storeOnChange(state, saves);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        state.SCORE = step.score;
        state.RECORD = step.record;
        saves.refusing = step.refusing;
        const std::optional<std::string> before = saves.line;
        const int storesBefore = saves.stores;
        EXPECT_EQ(storeOnChange(), step.result);
        EXPECT_EQ(saves.stores - storesBefore, step.stores ? 1 : 0);
        EXPECT_EQ(saves.line, step.stores && !step.refusing ? formatSaveLine(step.score, step.record) : before);
    }
}

}  // namespace
