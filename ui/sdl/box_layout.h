// The desktop's own box, laid out: its text wrapped to its width, its size within the display, where it goes over
// the game's window, the lines it scrolls through and what each key does. Nothing here draws or knows SDL: the box's
// SDL side (own_box.cpp) draws what this says and hands it the player's keys and clicks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/layout.h"

// How many pixels wide a piece of text is set, in the box's face.
using TextWidth = std::function<int(std::string_view utf8)>;

// Whether the box's face can draw the character (a code point).
using HasGlyph = std::function<bool(char32_t)>;

// The text with every character the face cannot draw written as its bytes' \xNN escapes (a byte that is no part of
// a UTF-8 character too), so that nothing the player should read is silently dropped.
std::string drawableText(std::string_view utf8, const HasGlyph& hasGlyph);

// Each line of the text (lines end at '\n') broken at its spaces into lines at most maxWidth pixels wide, each
// keeping the line's indent. A word wider than a line is broken too: after its last '/' that fits, else after its
// last character that fits, never inside a \xNN escape.
std::vector<std::string> wrappedLines(std::string_view text, const TextWidth& width, int maxWidth);

// The keys the box answers.
enum class BoxKey { Up, Down, PageUp, PageDown, Home, End, Space, Return, Escape };

class BoxLayout {
public:
    // The measures of the box, in pixels.
    static constexpr int kPadding = 12;          // around the text and below the button
    static constexpr int kGap = 12;              // between the text and the button
    static constexpr int kButtonWidth = 75;      // the OK button, as a desktop's dialogs have it
    static constexpr int kButtonHeight = 23;
    static constexpr int kScrollBarWidth = 12;   // beside the text, when the text scrolls
    static constexpr int kReadingWidth = 720;    // the text's widest line: about a hundred characters
    static constexpr int kWheelLines = 3;        // lines one notch of the wheel scrolls

    // Lays the text out in a box no larger than fits x fits (the display's usable size, less room for a title bar),
    // wrapped to the reading width or less.
    BoxLayout(std::string_view text, const TextWidth& width, int lineHeight, int fitsWidth, int fitsHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    int lineHeight() const { return lineHeight_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines shown: shownLines() of them from firstLine().
    int firstLine() const { return first_; }
    int shownLines() const { return shown_; }
    bool scrolls() const { return shown_ < static_cast<int>(lines_.size()); }

    Box textArea() const;
    Box okButton() const;
    // The scroll bar's track and the thumb within it that shows which lines are shown; nothing when all are.
    std::optional<Box> scrollTrack() const;
    std::optional<Box> scrollThumb() const;

    // What a key does: true when it closes the box (Return and Escape press the OK button); the others scroll.
    bool press(BoxKey key);
    // The wheel: notches up (positive) or down (negative).
    void wheel(int notches);
    // A click on the scroll bar's track, above or below its thumb: a page that way.
    void clickTrack(int y);

private:
    void scrollTo(int line);
    int page() const { return shown_ > 1 ? shown_ - 1 : 1; }

    std::vector<std::string> lines_;
    int lineHeight_;
    int textWidth_ = 0;
    int width_ = 0, height_ = 0;
    int shown_ = 0;
    int first_ = 0;
};

// Where a box of that size goes: centred over the window (or whatever it is given), then moved wholly within the
// usable area, kept `margin` pixels from its edges (more above, for a title bar) where it is small enough.
Box placedOver(int width, int height, const Box& over, const Box& usable, int margin, int titleBar);
