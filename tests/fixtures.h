// Shared test fixtures: a scripted random source and a game played on the headless presentation.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "game/game.h"
#include "testing/memory_save_store.h"
#include "ui/headless/headless_presentation.h"

// Hands out the values it was given, in order; once they run out, the last one again.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}
    void reseedFromClock() override { ++reseeds; }
    double next() override {
        ++draws;
        if (!values_.empty()) {
            last_ = values_.front();
            values_.pop_front();
        }
        return last_;
    }
    void push(std::initializer_list<double> more) { values_.insert(values_.end(), more); }
    int reseeds = 0;
    int draws = 0;

private:
    std::deque<double> values_;
    double last_ = 0.5;
};

// A sprite sheet whose every pixel tells where it came from: red = x, green = y mod 256, blue = y / 256 + 1.
inline Picture coordinateSheet() {
    Picture sheet(96, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 96; ++x)
            sheet.set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y % 256),
                             static_cast<std::uint8_t>(y / 256 + 1)});
    return sheet;
}

// The sheet pixel that a drawn pixel was copied from; nothing when the pixel was never drawn.
inline std::optional<std::pair<int, int>> sheetSource(Colour c) {
    if (c.b == 0 || c.b > 2) return std::nullopt;
    return std::pair{static_cast<int>(c.r), (c.b - 1) * 256 + c.g};
}

// A game on the headless presentation, with the window's handlers attached; its save in memory, unless a test of
// the save file asks for the file.
template <typename Store>
struct PlayedGameWith {
    explicit PlayedGameWith(std::deque<double> draws = {}) : random(std::move(draws)) { screen.attach(game); }
    PlayedGameWith(const Picture& background, const Picture& sheet, std::deque<double> draws = {})
        : screen(background, sheet), random(std::move(draws)) {
        screen.attach(game);
    }

    // Runs a handler that may end the program; true when it did.
    template <typename Handler>
    bool endsProgram(Handler handler) {
        try {
            handler();
        } catch (const ProgramEnd&) {
            return true;
        }
        return false;
    }

    HeadlessPresentation screen;
    ScriptedRandom random;
    Store saves;
    Game game{screen, random, saves};
    GameState& s = game.state;
};

using PlayedGame = PlayedGameWith<MemorySaveStore>;
