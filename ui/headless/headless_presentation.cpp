// The headless window that tests, the fuzzer, the soak and the benchmarks play the game on.
#include "headless_presentation.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "assets/pictures.h"
#include "ui/sprite_copy.h"

HeadlessPresentation::HeadlessPresentation(const Picture& background, const Picture& spriteSheet)
    : sheet(spriteSheet), form1(background), picture2(layout::kPicture2.w, layout::kPicture2.h, layout::kPicture2Ground) {}

HeadlessPresentation::HeadlessPresentation() : HeadlessPresentation(backgroundPicture(), spriteSheet()) {}

void HeadlessPresentation::schedule(std::uint32_t time, HeadlessEvent event) { pending_.push_back({time, event}); }

void HeadlessPresentation::record(PresentationCall::Kind kind, std::vector<i16> args) {
    calls.push_back({kind, std::move(args), clock});
}

void HeadlessPresentation::DrawSprite(Surface surface, i16 x, i16 y, i16 w, i16 h, i16 sx, i16 sy) {
    copySprite(sheet, surface == Surface::Form1 ? form1 : picture2, x, y, w, h, sx, sy);
}

void HeadlessPresentation::DrawReel(i16 reel, i16 p) {
    record(PresentationCall::Kind::DrawReel, {reel, p});
    Presentation::DrawReel(reel, p);
}

void HeadlessPresentation::DrawCell(i16 reel, i16 y, i16 p, Mark mark) {
    record(PresentationCall::Kind::DrawCell, {reel, y, p, columnOf(mark)});
    Presentation::DrawCell(reel, y, p, mark);
}

void HeadlessPresentation::DrawLamp(i16 group, i16 slot, Lamp lamp) {
    record(PresentationCall::Kind::DrawLamp, {group, slot, columnOf(lamp)});
    Presentation::DrawLamp(group, slot, lamp);
}

void HeadlessPresentation::ShowCounters(i16 record_, i16 score) {
    record(PresentationCall::Kind::ShowCounters, {record_, score});
    label2 = std::to_string(record_);
    label3 = std::to_string(score);
}

void HeadlessPresentation::SetButtonColour(i16 i, ButtonColour colour) {
    const Colour rgb = rgbOf(colour);
    record(PresentationCall::Kind::SetButtonColour, {i, rgb.r, rgb.g, rgb.b});
    buttons.at(static_cast<std::size_t>(i)) = colour;
}

void HeadlessPresentation::EnableStart(bool on) {
    record(PresentationCall::Kind::EnableStart, {on});
    startEnabled = on;
}

void HeadlessPresentation::HideReels() {
    record(PresentationCall::Kind::HideReels, {});
    reelsVisible = false;
}

void HeadlessPresentation::CloseWindow() {
    record(PresentationCall::Kind::Close, {});
    if (!events_) throw std::logic_error("no handlers attached to the headless window");
    events_->Form_Unload();
}

void HeadlessPresentation::deliver(const HeadlessEvent& event) {
    switch (event.kind) {
        case HeadlessEvent::Kind::ClickStart:
            // A disabled push button delivers no click, and the click is not kept for later.
            if (startEnabled) events_->Command1_Click();
            break;
        case HeadlessEvent::Kind::ClickButton:
            events_->Label1_Click(event.index);
            break;
        case HeadlessEvent::Kind::Close:
            closedByPlayer_ = true;
            CloseWindow();
            break;
        case HeadlessEvent::Kind::Quit:
            CloseWindow();
            break;
    }
}

void HeadlessPresentation::run(FormEvents& events) {
    attach(events);
    events.Form_Load();
    for (;;) {
        PumpEvents();
        if (pending_.empty()) throw std::logic_error("the headless window waits for an event that never comes");
        AwaitEvents(std::numeric_limits<std::uint32_t>::max());
    }
}

void HeadlessPresentation::PumpEvents() {
    ++pumps;
    if (onPump) onPump();
    if (!events_) return;
    // Handle what is due now, in the order queued; a handler may queue more, which waits for the next pump.
    const auto notYet = std::stable_partition(pending_.begin(), pending_.end(),
                                              [&](const Pending& p) { return millisecondsUntil(p) > 0; });
    const std::vector<Pending> due(notYet, pending_.end());
    pending_.erase(notYet, pending_.end());
    for (const Pending& p : due) deliver(p.event);
}

void HeadlessPresentation::AwaitEvents(std::uint32_t ms) {
    std::int64_t step = ms;
    for (const Pending& p : pending_) step = std::min<std::int64_t>(step, std::max(millisecondsUntil(p), 0));
    clock += static_cast<std::uint32_t>(step);
}

// Signed, so that the test clock may wrap like the real one.
std::int32_t HeadlessPresentation::millisecondsUntil(const Pending& p) const {
    return static_cast<std::int32_t>(p.time - clock);
}
