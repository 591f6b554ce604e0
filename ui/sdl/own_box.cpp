// The program's own box in SDL: a window laid out by BoxLayout, drawn with the boxes' baked face, fed the player's
// keys, wheel and clicks until it closes. SDL's own boxes differ on every desktop (X11's draws with the server's core
// fonts in the locale's charset, misplaces itself and takes no focus without a window manager; Wayland's needs
// zenity); this one looks and behaves the same everywhere.
#include "own_box.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <optional>
#include <vector>

#include "box_layout.h"
#include "canvas.h"
#include "message_box.h"
#include "sleep.h"
#include "ui/text/box_face.h"
#include "window_surface.h"

namespace {

constexpr Colour kGround{240, 238, 232};     // the box's face, a warm pale grey
constexpr Colour kTrack{214, 211, 204};      // the scroll bar's groove
constexpr int kDisplayMargin = 16;           // kept clear round the box on the display
constexpr int kTitleBar = 32;                // room above it for a window manager's title bar
constexpr int kLeading = 3;                  // pixels between one line of text and the next
constexpr const char* kOk = "OK";

// SDL's video for as long as the box needs it: the game's window has it up already; a box before or after the game
// starts it for itself and stops it again.
class VideoForTheBox {
public:
    VideoForTheBox() : started_(!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~VideoForTheBox() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoForTheBox(const VideoForTheBox&) = delete;
    VideoForTheBox& operator=(const VideoForTheBox&) = delete;

    // Up, on a driver that draws somewhere.
    bool usable() const { return SDL_WasInit(SDL_INIT_VIDEO) && !videoDriverDrawsNowhere(); }
    bool startedHere() const { return started_; }

private:
    bool started_;
};

// The window the box goes over, where it shows, and the display's usable area round it.
struct Surroundings {
    Box over;
    Box usable;
};

// A window of the game's that is on the screen (the game's window is hidden until its first frame).
bool showing(SDL_Window* window) { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN); }

Surroundings surroundingsOf(SDL_Window* window) {
    const bool shown = showing(window);
    const int display = shown ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable{0, 0, 640, 480};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    Surroundings around{{usable.x, usable.y, usable.w, usable.h}, {usable.x, usable.y, usable.w, usable.h}};
    if (shown) {
        SDL_GetWindowPosition(window, &around.over.x, &around.over.y);
        SDL_GetWindowSize(window, &around.over.w, &around.over.h);
    }
    return around;
}

std::optional<BoxKey> boxKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return BoxKey::Up;
        case SDLK_DOWN: return BoxKey::Down;
        case SDLK_PAGEUP: return BoxKey::PageUp;
        case SDLK_PAGEDOWN: return BoxKey::PageDown;
        case SDLK_HOME: return BoxKey::Home;
        case SDLK_END: return BoxKey::End;
        case SDLK_SPACE: return BoxKey::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return BoxKey::Return;
        case SDLK_ESCAPE: return BoxKey::Escape;
        default: return std::nullopt;
    }
}

// The window an event is for; 0 for one of no window (the quit event, a keymap change).
Uint32 windowOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return event.key.windowID;
        case SDL_MOUSEMOTION: return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.windowID;
        case SDL_MOUSEWHEEL: return event.wheel.windowID;
        default: return 0;
    }
}

bool isKey(const SDL_Event& event) { return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP; }

class OwnBox {
public:
    OwnBox(SDL_Window& window, const TextFace& face, BoxLayout layout)
        : window_(window), face_(face), layout_(std::move(layout)), ok_(face.render(kOk)) {}

    // Takes the player's events until the box is closed; what is meant for the game's window is kept, in order.
    void run(std::vector<SDL_Event>& others) {
        const Uint32 id = SDL_GetWindowID(&window_);
        draw();
        while (open_) {
            SDL_Event event;
            nextEvent(event);
            // The box is modal: every key is its own, whichever window the desktop gave it to.
            if (windowOf(event) == id || isKey(event))
                take(event);
            else
                others.push_back(event);
        }
    }

private:
    // The platform's own wait, as the game's window sleeps: SDL's would wake itself by sending an event to the box's
    // window from a second X connection, which may reach the server after the box has gone, a failure of the window
    // system that ends the game.
    void nextEvent(SDL_Event& event) {
        while (!SDL_PollEvent(&event)) awaitEventUntil(window_, std::chrono::steady_clock::now() + std::chrono::hours(1));
    }

    void take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
                break;
            case SDL_KEYDOWN:
                if (const auto key = boxKeyOf(event.key.keysym.sym); key && layout_.press(*key))
                    closingKey_ = event.key.keysym.sym;
                break;
            case SDL_KEYUP:
                // OK is pressed once the key that presses it is let go, as a push button is: a key held down never
                // reaches the game's window, and a key pressed before the box opened closes nothing.
                if (event.key.keysym.sym == closingKey_) open_ = false;
                break;
            case SDL_MOUSEWHEEL:
                layout_.wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                okHeld_ = layout_.okButton().contains(event.button.x, event.button.y);
                okSunken_ = okHeld_;
                if (const auto track = layout_.scrollTrack(); track && track->contains(event.button.x, event.button.y))
                    layout_.clickTrack(event.button.y);
                break;
            case SDL_MOUSEMOTION:
                okSunken_ = okHeld_ && layout_.okButton().contains(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // A click is a press and a release on the button.
                if (okHeld_ && layout_.okButton().contains(event.button.x, event.button.y)) open_ = false;
                okHeld_ = okSunken_ = false;
                break;
            default:
                break;
        }
        if (open_) draw();
    }

    // The whole box, every time: it is small, and changes only when the player acts.
    void draw() {
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface || SDL_LockSurface(surface) != 0) return;  // the next expose draws it again
        const Box box{0, 0, layout_.width(), layout_.height()};
        const Canvas canvas{*surface, overlapOf(box, {0, 0, surface->w, surface->h})};
        fill(canvas, canvas.area, kGround);
        const Box text = layout_.textArea();
        for (int row = 0; row < layout_.shownLines(); ++row) {
            const std::string& line = layout_.lines()[static_cast<std::size_t>(layout_.firstLine() + row)];
            drawInk(canvas, face_.render(line), text.x, text.y + row * layout_.lineHeight(), kBlack);
        }
        if (const auto track = layout_.scrollTrack()) {
            fill(canvas, *track, kTrack);
            const Box thumb = *layout_.scrollThumb();
            fill(canvas, thumb, kGround);
            pushButtonEdges(canvas, thumb, false);
        }
        const Box ok = layout_.okButton();
        fill(canvas, ok, kGround);
        pushButtonEdges(canvas, ok, okSunken_);
        const int pressedIn = okSunken_ ? 1 : 0;
        drawInk(canvas, ok_, ok.x + (ok.w - ok_.width) / 2 + pressedIn, ok.y + (ok.h - ok_.height) / 2 + pressedIn,
                kBlack);
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(&window_);
    }

    SDL_Window& window_;
    const TextFace& face_;
    BoxLayout layout_;
    const TextMask ok_;
    bool open_ = true;
    bool okHeld_ = false;    // the primary button went down on OK and is still down
    bool okSunken_ = false;  // and the pointer is over OK
    std::optional<SDL_Keycode> closingKey_;  // Return or Escape went down in the box
};

// What the window system queued for the game's window while the box was open, and what it still holds, go back on
// SDL's queue for the game to find; whatever is left of the box goes, keys included: SDL lets go of every key held
// as the box's window goes, and the game must not take that for the player letting go of one held through the box.
void handBack(std::vector<SDL_Event>& others, Uint32 box) {
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (windowOf(event) != box && !isKey(event)) others.push_back(event);
    for (SDL_Event& event : others) SDL_PushEvent(&event);
}

}  // namespace

bool showOwnBox(const std::string& title, const std::string& text, SDL_Window* over) {
    const VideoForTheBox video;
    if (!video.usable()) return false;
    const Uint32 flags = prepareWindowSurface();
    const TextFace face = bakedBoxFace();
    const Surroundings around = surroundingsOf(over);
    BoxLayout layout(drawableText(text, [&face](char32_t point) { return face.glyphs().contains(point); }),
                     [&face](std::string_view line) { return face.render(line).width; }, face.height() + kLeading,
                     around.usable.w - 2 * kDisplayMargin, around.usable.h - 2 * kDisplayMargin - kTitleBar);
    const Box place =
        placedOver(layout.width(), layout.height(), around.over, around.usable, kDisplayMargin, kTitleBar);

    // A dialog to the window manager, which then keeps it over its owner and gives it the focus.
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN | flags);
    SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (!window) return false;
    if (!SDL_GetWindowSurface(window)) {
        SDL_DestroyWindow(window);
        return false;
    }
    if (showing(over)) SDL_SetWindowModalFor(window, over);
    SDL_ShowWindow(window);
    // Without a window manager nobody else gives it the keyboard, and the game's window would keep it.
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);

    std::vector<SDL_Event> others;
    OwnBox(*window, face, std::move(layout)).run(others);
    const Uint32 id = SDL_GetWindowID(window);
    SDL_DestroyWindow(window);
    if (!video.startedHere()) handBack(others, id);
    // The keyboard goes back to the game's window, which a desktop without a window manager would leave without it.
    if (showing(over)) SDL_SetWindowInputFocus(over);
    return true;
}

void showOwnBoxOver(SDL_Window& window, const std::string& title, const std::string& text) {
    if (!showOwnBox(title, text, &window)) showMessageBoxOver(window, title, text);
}

void showOwnMessageBox(const std::string& text) {
    if (!showOwnBox("Plimzo", text, nullptr)) showMessageBox(text);
}
