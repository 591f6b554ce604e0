// The pictures' spoken names and the sentences a player hears (in English and in Japanese), the same on every front
// end.
#include <gtest/gtest.h>

#include <set>

#include "assets/symbol_names.h"
#include "collected_voice.h"
#include "language/catalogue.h"
#include "language/translation.h"
#include "ui/speech/sentences.h"
#include "ui/speech/speech_setting.h"

namespace {

// The build's Japanese catalogue in use for a test's length.
class InJapanese : public testing::Test {
protected:
    InJapanese() {
        for (const Catalogue& catalogue : kCatalogues)
            if (catalogue.language == "ja") useCatalogue(&catalogue);
    }
    ~InJapanese() override { useCatalogue(nullptr); }
};

TEST(SymbolNames, EveryPictureHasOneNameWhateverItsPosition) {
    // The aligned positions a reel rests on or an answer holds, and the picture each shows on the pay line.
    struct Case {
        i16 position;
        const char* name;
    };
    for (const Case& c : {Case{-16, "Spiky"}, {304, "Spiky"}, {16, "Hairpin"}, {48, "Cat"}, {80, "Blue"},
                          {112, "Magnifier"}, {144, "Monster"}, {176, "Brown"}, {208, "Visor"}, {240, "Rosy"},
                          {272, "Bomb"}, {336, "Hairpin"}, {-48, "Bomb"}})
        EXPECT_EQ(symbolName(c.position), c.name) << c.position;
}

TEST(SymbolNames, TenNamesEachUnlikeTheOthers) {
    std::set<std::string_view> names;
    for (i16 p = -16; p < 304; p += 32) names.insert(symbolName(p));
    EXPECT_EQ(names.size(), 10u);
    for (std::string_view name : names) {
        EXPECT_LE(name.size(), 9u) << name << ": heard hundreds of times, a name stays short";
        for (std::string_view other : names) {
            if (other != name) {
                EXPECT_NE(name.substr(0, 3), other.substr(0, 3)) << "two names begin alike";
            }
        }
    }
}

// Heard without the pictures: no two names begin with the same kana, a katakana and its hiragana being one sound.
TEST_F(InJapanese, TenPictureNamesEachBeginningWithASoundOfItsOwn) {
    ASSERT_EQ(languageCode(), "ja");
    std::set<char32_t> firstSounds;
    for (i16 p = -16; p < 304; p += 32) {
        const std::string_view name = symbolName(p);
        // The first character, three bytes of UTF-8 as every kana is.
        ASSERT_GE(name.size(), 3u) << name;
        ASSERT_EQ(static_cast<unsigned char>(name[0]) & 0xF0, 0xE0) << name << " begins with no kana";
        char32_t first = (static_cast<char32_t>(name[0] & 0x0F) << 12) | (static_cast<char32_t>(name[1] & 0x3F) << 6) |
                         static_cast<char32_t>(name[2] & 0x3F);
        if (first >= U'ァ' && first <= U'ヶ') first -= U'ァ' - U'ぁ';
        ASSERT_TRUE(first >= U'ぁ' && first <= U'ゖ') << name << " begins with no kana";
        EXPECT_TRUE(firstSounds.insert(first).second) << name << " begins as another name does";
    }
}

TEST(Sentences, WhatThePlayerHears) {
    using namespace sentences;
    constexpr ItemEffects none{};
    struct Case {
        std::string said, expected;
    };
    const RevealFacts call{.call = true, .REELPOS = {16, 48, 144}, .ANSWER = {16, 48, 80}, .FOUND = 2, .HITS = 2,
                           .PAYOUT = 15, .SCORE = 34, .newRecord = true};
    const RevealFacts broke{.call = false, .REELPOS = {144, 176, 304}, .ANSWER = {16, 16, 16}, .FOUND = 0, .HITS = 0,
                            .PAYOUT = 0, .SCORE = 0, .newRecord = false};
    const RevealFacts one{.call = true, .REELPOS = {48, 16, 80}, .ANSWER = {16, 48, 240}, .FOUND = 2, .HITS = 0,
                          .PAYOUT = 10, .SCORE = 1, .newRecord = false};
    for (const Case& c : std::initializer_list<Case>{
             {started(20, 0), "Plimzo. 20 coins, record 0. F1 for the rules."},
             {started(1, 35), "Plimzo. 1 coin, record 35. F1 for the rules."},
             {held(1, 48, true), "Reel 2 held, Cat."},
             {held(0, -16, false), "Reel 1 free, Spiky."},
             {spinEnded({48, 272, 16}, none, 2, 1, 19), "Cat, Bomb, Hairpin. 2 found, 1 in place. 19 coins."},
             {spinEnded({112, 272, 304}, {ItemEffect::Slower, ItemEffect::Faster, ItemEffect::None}, 0, 0, 5),
              "Magnifier, Bomb, Spiky. Reel 1 slower. Reel 2 faster. None found. 5 coins."},
             {spinEnded({48, 48, 48}, none, 3, 3, 1), "Cat, Cat, Cat. 3 found, 3 in place. 1 coin."},
             {coinsRanOut(), "Out of coins. The answer:"},
             {revealed(call), "Call. Answer Hairpin, Cat, Blue. 2 found, 2 in place. Pays 15. 34 coins. New record."},
             {revealed(broke), "Reels Monster, Brown, Spiky. Answer Hairpin, Hairpin, Hairpin. None found. Pays 0. 0 coins."},
             {revealed(one), "Call. Answer Hairpin, Cat, Rosy. 2 found, 0 in place. Pays 10. 1 coin."},
             {ended(20), "Game over. 20 coins for next time."},
         })
        EXPECT_EQ(c.said, c.expected);
}

// The same turns in Japanese, each sentence as a Japanese voice reads it: the order of the words and the counter of
// coins its own, the pictures' names its own.
TEST_F(InJapanese, WhatThePlayerHears) {
    using namespace sentences;
    const RevealFacts call{.call = true, .REELPOS = {16, 48, 144}, .ANSWER = {16, 48, 80}, .FOUND = 2, .HITS = 2,
                           .PAYOUT = 15, .SCORE = 34, .newRecord = true};
    const RevealFacts broke{.call = false, .REELPOS = {144, 176, 304}, .ANSWER = {208, 240, 16}, .FOUND = 0,
                            .HITS = 0, .PAYOUT = 0, .SCORE = 0, .newRecord = false};
    struct Case {
        std::string said, expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {started(20, 0), "プリムゾ。 コイン20まい、さいこうきろく 0。 エフワンで あそびかた。"},
             {held(1, 48, true), "リール2 ホールド、ネコ。"},
             {held(2, 112, false), "リール3 かいじょ、むしめがね。"},
             {spinEnded({48, 272, 16}, {}, 2, 1, 19), "ネコ、ばくだん、かんざし。 きいろ2、あか1。 コイン19まい。"},
             {spinEnded({112, 272, 176}, {ItemEffect::Slower, ItemEffect::Faster, ItemEffect::None}, 0, 0, 1),
              "むしめがね、ばくだん、ちゃぱつ。 リール1 スロー。 リール2 スピードアップ。 ハズレ。 コイン1まい。"},
             {coinsRanOut(), "コインぎれ。 こたえあわせ。"},
             {revealed(call),
              "コール。 こたえ かんざし、ネコ、アオ。 きいろ2、あか2。 はらいもどし 15まい。 コイン34まい。 "
              "さいこうきろく こうしん。"},
             {revealed(broke),
              "リール モンスター、ちゃぱつ、ツンツン。 こたえ ゴーグル、ほっぺ、かんざし。 ハズレ。 はらいもどし 0まい。 "
              "コイン0まい。"},
             {ended(20), "ゲームオーバー。 つぎの ゲーム、コイン20まいから。"},
         })
        EXPECT_EQ(c.said, c.expected);
}

// The narrator hands each fact's sentence to the voice, in the order told, and stops what is left of a reading (the
// rules) as a turn starts, the start button going grey, and only then.
TEST(Narrator, SaysEachFactInOrderAndStopsTheReadingAsATurnStarts) {
    CollectedVoice voice;
    Narrator narrator(voice);
    GameListener& listener = narrator;
    listener.GameStarted(20, 3);
    listener.StartEnabled(true);
    listener.ReelHeld(2, 80, true);
    listener.StartEnabled(false);
    listener.SpinEnded({16, 16, 80}, {}, 1, 1, 19);
    listener.StartEnabled(true);
    listener.CoinsRanOut();
    listener.Revealed({.call = false, .REELPOS = {16, 16, 16}, .ANSWER = {48, 48, 48}});
    listener.GameEnded(20);
    EXPECT_EQ(voice.sentences, (std::vector<std::string>{
                               sentences::started(20, 3), "Reel 3 held, Blue.", "Hairpin, Hairpin, Blue. 1 found, 1 in place. 19 coins.",
                               sentences::coinsRanOut(), "Reels Hairpin, Hairpin, Hairpin. Answer Cat, Cat, Cat. None found. Pays 0. 0 coins.",
                               sentences::ended(20)}));
    EXPECT_EQ(voice.readingStoppedAfter, std::vector<std::size_t>{2});
}


// PLIMZO_SPEECH decides where it says on or off; anything else, or nothing, follows the screen reader, and a desktop
// that does not say (no bus) is silence.
TEST(SpeechSetting, OnAndOffDecideElseTheScreenReaderDoes) {
    struct Case {
        const char* value;
        std::optional<bool> reader;
        bool speaks;
    };
    for (const Case& c : {Case{"on", std::nullopt, true}, {"on", false, true}, {"off", true, false},
                          {nullptr, true, true}, {nullptr, false, false}, {nullptr, std::nullopt, false},
                          {"", true, true}, {"ON", false, false}, {"yes", std::nullopt, false}})
        EXPECT_EQ(speaksNow(speechSetting(c.value), c.reader), c.speaks)
            << (c.value ? c.value : "(unset)") << " " << (c.reader ? (*c.reader ? "reader on" : "reader off") : "no bus");
}

}  // namespace
