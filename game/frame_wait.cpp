// The frame wait: handle events, then sleep until the next event or the end of the wait.
#include "frame_wait.h"

void TWAIT(Presentation& screen, const i16& T) {
    const std::uint32_t start = screen.TickCount();
    // Unsigned differences stay right when the clock wraps during the wait.
    const auto elapsed = [&] { return screen.TickCount() - start; };
    for (;;) {
        if (T <= 0 || elapsed() >= static_cast<std::uint32_t>(T)) return;
        screen.PumpEvents();
        // Sleeping instead of polling leaves the processor alone; an event ends the sleep early.
        const std::uint32_t sofar = elapsed();
        if (T > 0 && sofar < static_cast<std::uint32_t>(T)) screen.AwaitEvents(static_cast<std::uint32_t>(T) - sofar);
    }
}
