// The program's own box laid out: what the face cannot draw, wrapping by width, the size within the display, the place
// over the game's window, and what each key, the wheel and the scroll bar do. Every character is 7 pixels wide here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/sdl/box_layout.h"
#include "text/utf8.h"

namespace {

// Every character is this wide, so a width of n columns is n * 7 pixels; 10 columns, for example,
// give 70.
constexpr int kCharacter = 7;
// The height of one line in pixels; kTenLinesHigh and the expected box heights below are built
// from it.
constexpr int kLine = 10;

// Counts decoded code points, not bytes, so "遊" (3 bytes) measures 7 pixels, while an escape such
// as "\xe9" is four ASCII characters, 28 pixels.
int sevenEach(std::string_view text) { return static_cast<int>(decodeUtf8(text).size()) * kCharacter; }

TEST(BoxLayout, WhatTheFaceCannotDrawIsWrittenAsItsBytesEscapes) {
    // The face stands for printable ASCII (0x20 to 0x7e) and é only; '\n' fails this test too, yet
    // the last case expects it kept, so drawableText must pass line ends through by itself.
    const auto asciiAndEAcute = [](char32_t point) { return (point >= 0x20 && point < 0x7f) || point == U'é'; };
    const struct {
        const char* name;
        std::string text, shown;
    } cases[] = {
        {"what the face has", "Jeux vidéo/Plimzo.dat", "Jeux vidéo/Plimzo.dat"},
        {"a Japanese folder", "ゲーム/x", "\\xe3\\x82\\xb2\\xe3\\x83\\xbc\\xe3\\x83\\xa0/x"},
        {"a byte that is no UTF-8", "a\xff" "b", "a\\xffb"},
        {"a sequence cut short", "a\xe3\x82", "a\\xe3\\x82"},
        {"a control", "a\x1b[2J", "a\\x1b[2J"},
        {"a line's end, which is the box's own", "a\nb", "a\nb"},
    };
    // Each case names itself on failure, since several can share the same kind of mistake.
    for (const auto& [name, text, shown] : cases) EXPECT_EQ(drawableText(text, asciiAndEAcute), shown) << name;
}

// The width given to wrappedLines is in pixels: "the quick brown fox" at 10 columns (70 pixels)
// ends its first line at "the quick" (9 characters), because adding " brown" would make 15.
// "ab\xe9\xe9cd" at 5 columns puts the first escape on its own line, since "ab\xe9" would be 6
// characters.
TEST(BoxLayout, LinesBreakWhereATerminalsWouldWithinTheWidthAndLongWordsAfterASlashButNeverInAnEscape) {
    const struct {
        const char* name;
        std::string text;
        int columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"at spaces", "the quick brown fox", 10, {"the quick", "brown fox"}},
        {"a line's indent kept on every line", "  1 yellow: 2 coins; with 1 red: 3", 14,
         {"  1 yellow: 2", "  coins; with", "  1 red: 3"}},
        {"blank lines kept", "a\n\nb", 10, {"a", "", "b"}},
        {"a path after its folders' slashes", "in /home/player/Games/Plimzo.dat", 12,
         {"in", "/home/", "player/", "Games/", "Plimzo.dat"}},
        {"a word with no slash where it fills the line", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"escapes whole", "ab\\xe9\\xe9cd", 5, {"ab", "\\xe9", "\\xe9c", "d"}},
        {"characters whole", "遊遊遊遊遊", 2, {"遊遊", "遊遊", "遊"}},
        {"Japanese between its characters, never before what closes a phrase", "あいう。えお", 3,
         {"あい", "う。え", "お"}},
        {"a long vowel mark kept with its kana", "abゲーム", 3, {"ab", "ゲーム"}},
        {"an escape wider than the line still shown", "\\xe9", 2, {"\\xe9"}},
    };
    // The width is columns * kCharacter, so the expected lines read as columns of sevenEach.
    for (const auto& [name, text, columns, lines] : cases)
        EXPECT_EQ(wrappedLines(text, sevenEach, columns * kCharacter), lines) << name;
}

std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + std::string("line ") + std::to_string(i);
    return text;
}

// Room for ten lines: the padding, the gap and the button take the rest.
constexpr int kTenLinesHigh =
    2 * BoxLayout::kPadding + 10 * kLine + BoxLayout::kGap + BoxLayout::kButtonHeight;

// Heights are written as kTenLinesHigh less the lines not shown: less 9 lines is a one-line box,
// less 8 a two-line one. The 200 x's make 2 lines at the reading width rounded down to whole
// characters, and 100 x's on a 300-pixel display make 3 lines of (300 - 2 * padding) / 7
// characters. A display lower than one line still shows one, and scrolls for the rest.
TEST(BoxLayout, TheBoxTakesItsTextsSizeWithinTheDisplayAndScrollsWhatDoesNotFit) {
    const struct {
        const char* name;
        std::string text;
        int fitsWidth, fitsHeight;
        int width, height, shown;
        bool scrolls;
    } cases[] = {
        {"a short text: as wide as its button", "Saved.", 800, 600, 2 * BoxLayout::kPadding + BoxLayout::kButtonWidth,
         kTenLinesHigh - 9 * kLine, 1, false},
        {"ten lines: all of them, without a scroll bar", numberedLines(10), 800, kTenLinesHigh,
         2 * BoxLayout::kPadding + BoxLayout::kButtonWidth, kTenLinesHigh, 10, false},
        {"thirty lines: ten of them, and the scroll bar", numberedLines(30), 800, kTenLinesHigh,
         2 * BoxLayout::kPadding + BoxLayout::kButtonWidth + BoxLayout::kGap + BoxLayout::kScrollBarWidth,
         kTenLinesHigh, 10, true},
        {"a long line: wrapped at the reading width", std::string(200, 'x'), 2000, 600,
         2 * BoxLayout::kPadding + BoxLayout::kReadingWidth / kCharacter * kCharacter, kTenLinesHigh - 8 * kLine, 2,
         false},
        {"a long line on a narrow display: wrapped within it", std::string(100, 'x'), 300, 600,
         2 * BoxLayout::kPadding + (300 - 2 * BoxLayout::kPadding) / kCharacter * kCharacter,
         kTenLinesHigh - 7 * kLine, 3, false},
        {"a display too low for one line: one line all the same", numberedLines(3), 800, 10,
         2 * BoxLayout::kPadding + BoxLayout::kButtonWidth + BoxLayout::kGap + BoxLayout::kScrollBarWidth,
         kTenLinesHigh - 9 * kLine, 1, true},
    };
    // Besides the size, every case keeps the OK button's bottom exactly one padding above the
    // box's bottom and the text area within the box's width.
    for (const auto& [name, text, fitsWidth, fitsHeight, width, height, shown, scrolls] : cases) {
        // Arguments: the text, its measure, the line height, then the width and height the box
        // must fit within.
        const BoxLayout box(text, sevenEach, kLine, fitsWidth, fitsHeight);
        EXPECT_EQ(box.width(), width) << name;
        EXPECT_EQ(box.height(), height) << name;
        EXPECT_EQ(box.shownLines(), shown) << name;
        EXPECT_EQ(box.scrolls(), scrolls) << name;
        EXPECT_EQ(box.scrollTrack().has_value(), scrolls) << name;
        EXPECT_EQ(box.okButton().y + box.okButton().h + BoxLayout::kPadding, box.height()) << name;
        EXPECT_TRUE(box.textArea().x + box.textArea().w <= box.width()) << name;
    }
}

// Thirty lines with ten shown, so firstLine runs from 0 to 20. Page Down moves shown - 1 = 9
// lines, clamped at the end (15 + 9 = 24 becomes 20), and Page Up from 15 gives 6. A wheel notch
// moves 3 lines, a negative notch moving down, and 2 - 3 clamps to 0. The wheel and track lambdas
// return false through the comma operator, since those actions never close.
TEST(BoxLayout, KeysTheWheelAndTheTrackScrollWithinTheTextAndReturnOrEscapeClose) {
    using enum BoxKey;
    const struct {
        const char* name;
        int from;
        std::function<bool(BoxLayout&)> act;
        int to;
        bool closes;
    } cases[] = {
        {"Down: a line on", 0, [](BoxLayout& b) { return b.press(Down); }, 1, false},
        {"Up at the top: nothing", 0, [](BoxLayout& b) { return b.press(Up); }, 0, false},
        {"Up: a line back", 5, [](BoxLayout& b) { return b.press(Up); }, 4, false},
        {"Page Down: all but one of the lines shown", 0, [](BoxLayout& b) { return b.press(PageDown); }, 9, false},
        {"Space: the same", 0, [](BoxLayout& b) { return b.press(Space); }, 9, false},
        {"Page Down near the end: to the end", 15, [](BoxLayout& b) { return b.press(PageDown); }, 20, false},
        {"Page Up", 15, [](BoxLayout& b) { return b.press(PageUp); }, 6, false},
        {"End: the last ten lines", 0, [](BoxLayout& b) { return b.press(End); }, 20, false},
        {"Home", 12, [](BoxLayout& b) { return b.press(Home); }, 0, false},
        {"Return closes", 7, [](BoxLayout& b) { return b.press(Return); }, 7, true},
        {"Escape closes", 7, [](BoxLayout& b) { return b.press(Escape); }, 7, true},
        {"the wheel down a notch: three lines", 0, [](BoxLayout& b) { return b.wheel(-1), false; }, 3, false},
        {"the wheel up past the top", 2, [](BoxLayout& b) { return b.wheel(1), false; }, 0, false},
        {"a click on the track below the thumb: a page on", 0,
         [](BoxLayout& b) { return b.clickTrack(b.scrollTrack()->y + b.scrollTrack()->h - 1), false; }, 9, false},
        {"a click on the track above the thumb: a page back", 20,
         [](BoxLayout& b) { return b.clickTrack(b.scrollTrack()->y), false; }, 11, false},
        {"a click on the thumb: nothing", 0,
         [](BoxLayout& b) { return b.clickTrack(b.scrollThumb()->y), false; }, 0, false},
    };
    for (const auto& [name, from, act, to, closes] : cases) {
        // A fresh box for each case, so no case starts from another's scroll position.
        BoxLayout box(numberedLines(30), sevenEach, kLine, 800, kTenLinesHigh);
        // End and then single Up presses are how the box reaches any starting line; every from is
        // at most 20, the last first line.
        box.press(End);
        while (box.firstLine() > from) box.press(Up);
        ASSERT_EQ(box.firstLine(), from) << name;
        EXPECT_EQ(act(box), closes) << name;
        EXPECT_EQ(box.firstLine(), to) << name;
        // The line at the new top is still "line to", so the short lines were not wrapped and the
        // index is a line number.
        EXPECT_EQ(box.lines()[static_cast<std::size_t>(to)], "line " + std::to_string(to)) << name;
    }
}

// With 10 of 30 lines shown the thumb is a third of the track; it starts at the track's top and,
// after End, ends at its bottom.
TEST(BoxLayout, TheThumbShowsWhereTheShownLinesAreAmongThemAll) {
    BoxLayout box(numberedLines(30), sevenEach, kLine, 800, kTenLinesHigh);
    const Box track = *box.scrollTrack();
    EXPECT_EQ(box.scrollThumb()->y, track.y);
    EXPECT_EQ(box.scrollThumb()->h, track.h / 3);
    box.press(BoxKey::End);
    EXPECT_EQ(box.scrollThumb()->y + box.scrollThumb()->h, track.y + track.h);
}

// Centring over {100, 100, 200, 200}: x = 100 + (200 - 100) / 2 = 150, y = 100 + (200 - 50) / 2 =
// 175. Off the right edge, x = 800 - 16 - 200 = 584. At the top, the title bar is added to the
// margin. A box of 790 is wider than 800 less both margins, so it is centred on the display: (800
// - 790) / 2 = 5.
TEST(BoxLayout, TheBoxGoesCentredOverTheWindowAndWhollyOnTheDisplay) {
    constexpr Box kScreen{0, 0, 800, 600};
    constexpr int kMargin = 16, kTitleBar = 32;
    const struct {
        const char* name;
        int width, height;
        Box over;
        int x, y;
    } cases[] = {
        {"centred over the window", 100, 50, {100, 100, 200, 200}, 150, 175},
        {"kept off the right edge", 200, 50, {700, 100, 100, 100}, 800 - kMargin - 200, 125},
        {"kept below the top, with room for its title bar", 100, 200, {0, 0, 100, 40}, kMargin, kMargin + kTitleBar},
        {"kept above the bottom", 100, 200, {300, 560, 100, 40}, 300, 600 - kMargin - 200},
        {"centred on the display when the display is all it has", 200, 100, kScreen, 300, 250},
        {"wider than the display less its margins: centred on it", 790, 100, {0, 0, 100, 100}, 5, kMargin + kTitleBar},
        {"on a second display to the right", 100, 50, {1000, 100, 200, 200}, 1050, 175},
    };
    for (const auto& [name, width, height, over, x, y] : cases) {
        // A window past the first display's width lies on a second display starting at x 800; only
        // the "second display" case, at x 1000, has one.
        const Box usable = over.x >= kScreen.w ? Box{800, 0, 800, 600} : kScreen;
        EXPECT_EQ(placedOver(width, height, over, usable, kMargin, kTitleBar), (Box{x, y, width, height})) << name;
    }
}

}  // namespace
