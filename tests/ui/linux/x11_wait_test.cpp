// The window's sleep on Linux, on a real X display (tests/ui/linux/on_private_display.sh gives it one): it lasts until its
// deadline and no less, and ends at once for whatever would have an event handled: one already in SDL's queue, one
// pushed by another thread, one arriving on the X connection, and one Xlib has read off the connection but SDL has
// not yet taken.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ui/sdl/sleep.h"

// Xlib's macros (None, Bool, Status) last: GoogleTest uses those names itself.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Long enough that a wait ended by an event is told apart from one that ran to its deadline, whatever the machine.
constexpr auto kLongWait = 20s;

class X11Wait : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11") << "the test needs a real X display";
        window = SDL_CreateWindow("x11_wait_test", 0, 0, 64, 64, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        settle();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The window's own events of being shown, handled and gone, so that each test starts from an empty queue.
    static void settle() {
        for (const auto end = Clock::now() + 300ms; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
    }

    Display* sdlDisplay() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(window, &info) ? info.info.x11.display : nullptr;
    }
    Window xWindow() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
    }

    // Another X client sends the window a client message, as the window manager or any other program may.
    void sendFromAnotherClient() {
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = xWindow();
        message.xclient.message_type = XInternAtom(other, "PLIMZO_TEST", False);
        message.xclient.format = 32;
        XSendEvent(other, xWindow(), False, NoEventMask, &message);
        XSync(other, False);
        XCloseDisplay(other);
    }

    // How long a wait until deadline took.
    Clock::duration waitUntil(Clock::time_point deadline) {
        const auto start = Clock::now();
        awaitEventUntil(*window, deadline);
        return Clock::now() - start;
    }

    SDL_Window* window = nullptr;
};

TEST_F(X11Wait, LastsUntilItsDeadlineWithNothingToHandle) {
    for (auto wait : {1ms, 30ms, 120ms}) {
        const auto deadline = Clock::now() + wait;
        awaitEventUntil(*window, deadline);
        EXPECT_GE(Clock::now(), deadline) << "a wait of " << wait.count() << " ms ended early";
    }
}

TEST_F(X11Wait, EndsAtOnceForAnEventInSdlsQueue) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    EXPECT_LT(waitUntil(Clock::now() + kLongWait), kLongWait / 2);
}

TEST_F(X11Wait, EndsWhenAnotherThreadPushesAnEvent) {
    std::thread closer([] {
        std::this_thread::sleep_for(100ms);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const auto took = waitUntil(Clock::now() + kLongWait);
    closer.join();
    EXPECT_LT(took, kLongWait / 2);
    EXPECT_TRUE(SDL_HasEvent(SDL_QUIT));
}

TEST_F(X11Wait, EndsWhenAnEventArrivesOnTheXConnection) {
    std::thread sender([this] {
        std::this_thread::sleep_for(100ms);
        sendFromAnotherClient();
    });
    const auto took = waitUntil(Clock::now() + kLongWait);
    sender.join();
    EXPECT_LT(took, kLongWait / 2);
}

// The present waits for the X server's answer, and Xlib queues whatever events come with it: the connection then
// has nothing more to read, yet an event waits.
TEST_F(X11Wait, EndsAtOnceForAnEventXlibHasAlreadyRead) {
    sendFromAnotherClient();
    Display* display = sdlDisplay();
    ASSERT_NE(display, nullptr);
    XSync(display, False);
    ASSERT_GT(XEventsQueued(display, QueuedAlready), 0);
    EXPECT_LT(waitUntil(Clock::now() + kLongWait), kLongWait / 2);
}

}  // namespace
