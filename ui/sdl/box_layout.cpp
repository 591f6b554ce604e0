// Laying the box out: escapes for what the face lacks, wrapping by pixel width where a terminal's lines break, the size, the place and scrolling.
#include "box_layout.h"

#include <algorithm>
#include <cctype>

#include "text/quoted.h"
#include "text/utf8.h"
#include "text/wrapped.h"

namespace {

bool isEscape(std::string_view text) {
    const auto hexDigit = [&text](std::size_t at) { return std::isxdigit(static_cast<unsigned char>(text[at])) != 0; };
    return text.size() >= 4 && text[0] == '\\' && text[1] == 'x' && hexDigit(2) && hexDigit(3);
}

// The bytes of the smallest piece a line may be broken after: an escape whole, else one character.
std::size_t unitLength(std::string_view text) { return isEscape(text) ? 4 : firstCharacter(text).length; }

// How much of the start of a word too wide for a line goes on it: up to its last '/' within what fits, else all
// that fits; at least its first piece, so that the word always gets shorter.
std::size_t fittingStart(std::string_view word, const TextWidth& width, int maxWidth) {
    std::size_t fits = 0, afterSlash = 0;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t next = at + unitLength(word.substr(at));
        if (fits > 0 && width(word.substr(0, next)) > maxWidth) break;
        if (word[at] == '/') afterSlash = next;
        fits = next;
        at = next;
    }
    return afterSlash > 0 ? afterSlash : fits;
}

void wrapLine(std::string_view line, const TextWidth& width, int maxWidth, std::vector<std::string>& lines) {
    const std::string indent(line.substr(0, std::min(line.find_first_not_of(' '), line.size())));
    const TextWidth indented = [&](std::string_view piece) { return width(indent + std::string(piece)); };
    std::string current = indent;
    bool hasWord = false;
    for (const LinePiece& piece : linePieces(line.substr(indent.size()))) {
        std::string_view word = piece.text;
        while (!word.empty()) {
            const std::string space = hasWord && piece.spaceBefore ? " " : "";
            const std::string candidate = current + space + std::string(word);
            if (width(candidate) <= maxWidth) {
                current = candidate;
                hasWord = true;
                break;
            }
            if (hasWord) {
                lines.push_back(current);
                current = indent;
                hasWord = false;
                continue;
            }
            const std::size_t cut = fittingStart(word, indented, maxWidth);
            lines.push_back(indent + std::string(word.substr(0, cut)));
            word.remove_prefix(cut);
        }
    }
    if (hasWord || line.find_first_not_of(' ') == std::string_view::npos) lines.push_back(hasWord ? current : "");
}

// Where a length along one side goes: as near `wanted` as keeps it `before` and `after` from the ends of the usable
// stretch; centred on that stretch, and never before its start, when it is too long for both.
int keptWithin(int wanted, int length, int start, int usable, int before, int after) {
    const int lowest = start + before, highest = start + usable - after - length;
    if (highest < lowest) return start + std::max(0, usable - length) / 2;
    return std::clamp(wanted, lowest, highest);
}

}  // namespace

std::string drawableText(std::string_view utf8, const HasGlyph& hasGlyph) {
    std::string shown;
    while (!utf8.empty()) {
        const Utf8Character character = firstCharacter(utf8);
        const std::string_view bytes = utf8.substr(0, character.length);
        if (character.point == '\n' || (character.valid && hasGlyph(character.point))) shown += bytes;
        else shown += escapedBytes(bytes);
        utf8.remove_prefix(character.length);
    }
    return shown;
}

std::vector<std::string> wrappedLines(std::string_view text, const TextWidth& width, int maxWidth) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        wrapLine(text.substr(0, end), width, maxWidth, lines);
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

BoxLayout::BoxLayout(std::string_view text, const TextWidth& width, int lineHeight, int fitsWidth, int fitsHeight)
    : lineHeight_(lineHeight) {
    const int room = std::max(1, (fitsHeight - 2 * kPadding - kGap - kButtonHeight) / lineHeight);
    const int widest = std::clamp(fitsWidth - 2 * kPadding, kButtonWidth, kReadingWidth);
    lines_ = wrappedLines(text, width, widest);
    if (static_cast<int>(lines_.size()) > room)  // the scroll bar takes its place beside the text
        lines_ = wrappedLines(text, width, std::max(1, widest - kScrollBarWidth - kGap));
    textWidth_ = kButtonWidth;
    for (const std::string& line : lines_) textWidth_ = std::max(textWidth_, width(line));
    shown_ = std::min(room, static_cast<int>(lines_.size()));
    width_ = 2 * kPadding + textWidth_ + (scrolls() ? kGap + kScrollBarWidth : 0);
    height_ = 2 * kPadding + shown_ * lineHeight_ + kGap + kButtonHeight;
}

Box BoxLayout::textArea() const { return {kPadding, kPadding, textWidth_, shown_ * lineHeight_}; }

Box BoxLayout::okButton() const {
    return {(width_ - kButtonWidth) / 2, height_ - kPadding - kButtonHeight, kButtonWidth, kButtonHeight};
}

std::optional<Box> BoxLayout::scrollTrack() const {
    if (!scrolls()) return std::nullopt;
    return Box{width_ - kPadding - kScrollBarWidth, kPadding, kScrollBarWidth, shown_ * lineHeight_};
}

std::optional<Box> BoxLayout::scrollThumb() const {
    const auto track = scrollTrack();
    if (!track) return std::nullopt;
    const int lines = static_cast<int>(lines_.size());
    const int length = std::max(kScrollBarWidth, track->h * shown_ / lines);
    const int top = track->y + (track->h - length) * first_ / (lines - shown_);
    return Box{track->x, top, track->w, length};
}

bool BoxLayout::press(BoxKey key) {
    switch (key) {
        case BoxKey::Up: scrollTo(first_ - 1); break;
        case BoxKey::Down: scrollTo(first_ + 1); break;
        case BoxKey::PageUp: scrollTo(first_ - page()); break;
        case BoxKey::PageDown:
        case BoxKey::Space: scrollTo(first_ + page()); break;
        case BoxKey::Home: scrollTo(0); break;
        case BoxKey::End: scrollTo(static_cast<int>(lines_.size())); break;
        case BoxKey::Return:
        case BoxKey::Escape: return true;
    }
    return false;
}

void BoxLayout::wheel(int notches) { scrollTo(first_ - notches * kWheelLines); }

void BoxLayout::clickTrack(int y) {
    const auto thumb = scrollThumb();
    if (!thumb) return;
    if (y < thumb->y) scrollTo(first_ - page());
    if (y >= thumb->y + thumb->h) scrollTo(first_ + page());
}

void BoxLayout::scrollTo(int line) { first_ = std::clamp(line, 0, static_cast<int>(lines_.size()) - shown_); }

Box placedOver(int width, int height, const Box& over, const Box& usable, int margin, int titleBar) {
    return {keptWithin(over.x + (over.w - width) / 2, width, usable.x, usable.w, margin, margin),
            keptWithin(over.y + (over.h - height) / 2, height, usable.y, usable.h, margin + titleBar, margin), width,
            height};
}
