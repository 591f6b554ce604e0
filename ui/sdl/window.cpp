// The window's lifetime, the drawing and control operations the rules call, and presenting a frame.
#include "window.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/pictures.h"
#include "game/game.h"
#include "held_keys.h"
#include "language/translation.h"
#include "painter.h"
#include "scale.h"
#include "sleep.h"
#include "ui/sprite_copy.h"
#include "window_surface.h"

namespace {

void setIcon(SDL_Window* window) {
    const Picture& icon = windowIcon();
    const SurfacePtr surface = newFrameSurface(icon.width, icon.height);
    if (!surface) return;  // a window without its icon is still the game
    copyPicture(icon, *surface, 0, 0);
    SDL_SetWindowIcon(window, surface.get());
}

// The scale of the output the window is on, in 120ths, from its size in device pixels against its logical size.
int outputScaleOf(SDL_Window* window) {
    int logical = 0;
    int device = 0;
    SDL_GetWindowSize(window, &logical, nullptr);
    SDL_GetWindowSizeInPixels(window, &device, nullptr);
    return logical > 0 ? device * kUnscaledOutput / logical : kUnscaledOutput;
}

}  // namespace

struct SdlWindow::Screen {
    SDL_Window* window = nullptr;
    // The client area at the game's own size, made when first needed: a window at the game's own size whose surface
    // is in the frames' own pixel format has the frame composed straight onto it, with no framebuffer (100 KB).
    SurfacePtr framebuffer;
    // The framebuffer at the window's scale, for a window surface of another pixel format only: anywhere else
    // the frame is enlarged straight onto the window surface.
    SurfacePtr enlarged;
    SDL_Surface* shownOn = nullptr;  // the window surface the last frame went to, while it holds that frame

    ~Screen() {
        if (window) SDL_DestroyWindow(window);
    }
};

// Without a display there is no game to play: the player is told why rather than left waiting.
SdlWindow::SdlWindow(const WindowScale& scale, HowToPlayBox howToPlay, FirstFrameShown firstFrameShown)
    : howToPlay_(std::move(howToPlay)),
      firstFrameShown_(std::move(firstFrameShown)),
      input_(!howToPlay_.text.empty(), [this] { return startKeyHeld(sdlWindow()); }) {
    if (const char* failure = open(scale)) {
        const std::string why = filledIn(translated("cannot open the window ({1}: {2})"), {failure, SDL_GetError()});
        SDL_Quit();
        throw WindowUnavailable(why);
    }
    painter_ = std::make_unique<FormPainter>();
}

void SdlWindows::askToClose() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Opens SDL and the hidden window with its surface; the SDL call that failed, or nothing.
const char* SdlWindow::open(const WindowScale& scale) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return "SDL_Init";
    const Uint32 surfaceFlags = prepareWindowSurface();
    // With no display at all SDL falls back to drawing nowhere; a player would wait for a window that never
    // comes. Those drivers are only for whoever asks for them by name.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((!requested || !*requested) && videoDriverDrawsNowhere()) {
        SDL_SetError("%s", translated("no display to show it on").data());
        return "SDL_Init";
    }

    // Asked before the window exists, so that it opens at its final size on an unscaled output; the output's own
    // scale is known only once a window is there, and may ask for another factor.
    scale_ = scale(kUnscaledOutput);
    screen_ = std::make_unique<Screen>();
    // Not resizable, so no maximise box either; hidden until Form_Load has set every control.
    screen_->window = SDL_CreateWindow("Plimzo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       layout::kFormWidth * scale_, layout::kFormHeight * scale_,
                                       SDL_WINDOW_HIDDEN | surfaceFlags);
    if (!screen_->window) {
        screen_.reset();
        return "SDL_CreateWindow";
    }
    if (const int onOutput = scale(outputScaleOf(screen_->window)); onOutput != scale_) {
        scale_ = onOutput;
        SDL_SetWindowSize(screen_->window, layout::kFormWidth * scale_, layout::kFormHeight * scale_);
    }
    setIcon(screen_->window);
    // A window that gets no surface would never be seen, with the game holding its folder's save: no game then.
    if (!SDL_GetWindowSurface(screen_->window)) {
        if (!*SDL_GetError())
            SDL_SetError("%s", filledIn(translated("the {1} video driver gives it nothing to draw on"),
                                        {SDL_GetCurrentVideoDriver()})
                                   .c_str());
        screen_.reset();
        return "SDL_GetWindowSurface";
    }

    // Keys are only the start button's Space and Enter; no text is typed anywhere.
    SDL_StopTextInput();
    return nullptr;
}

SdlWindow::~SdlWindow() {
    screen_.reset();
    SDL_Quit();
}

void SdlWindow::DrawSprite(Surface surface, i16 x, i16 y, i16 w, i16 h, i16 sx, i16 sy) {
    copySprite(spriteSheet(), surface == Surface::Form1 ? form_.form1 : form_.picture2, x, y, w, h, sx, sy);
    if (surface == Surface::Form1)
        changed_.mark({x, y, w, h});
    else  // Picture2 is seen through the reel display's inside; what falls outside it is not drawn
        changed_.mark(overlapOf({layout::kPicture2.x + x, layout::kPicture2.y + y, w, h}, layout::kPicture2));
}

void SdlWindow::ShowCounters(i16 record, i16 score) {
    const auto show = [this](std::string& shown, std::string text, const Box& box) {
        if (shown == text) return;
        shown = std::move(text);
        changed_.mark(box);
    };
    show(form_.record, std::to_string(record), layout::kRecordCounter);
    show(form_.score, std::to_string(score), layout::kScoreCounter);
}

void SdlWindow::SetButtonColour(i16 i, ButtonColour colour) {
    ButtonColour& shown = form_.buttons.at(static_cast<std::size_t>(i));
    if (shown == colour) return;
    shown = colour;
    changed_.mark(layout::kStopButtons[static_cast<std::size_t>(i)]);
}

void SdlWindow::EnableStart(bool on) {
    if (form_.startEnabled != on) changed_.mark(layout::kStartButton);
    form_.startEnabled = on;
    input_.enableStart(on, SDL_GetTicks());
    showStartSunken();
}

void SdlWindow::HideReels() {
    if (form_.reelsVisible) changed_.mark(layout::kReelDisplay);
    form_.reelsVisible = false;
}

void SdlWindow::CloseWindow() { unload(); }

SDL_Window& SdlWindow::sdlWindow() const { return *screen_->window; }

void SdlWindow::show() {
    SDL_ShowWindow(screen_->window);
    shown_ = true;
    // Drivers without a window system send no expose event, so the first frame is drawn unasked.
    changed_.markAll();
    presentIfDirty();
    if (firstFrameShown_) firstFrameShown_();
}

// Composes what changed since the last frame from the state, and puts only that on the screen, enlarged block by
// block. A window surface that has not shown a frame yet gets all of it.
void SdlWindow::presentIfDirty() {
    if (changed_.empty() || !shown_) return;
    SDL_Surface* target = SDL_GetWindowSurface(screen_->window);
    if (!target) {
        screen_->shownOn = nullptr;  // the next surface starts blank, wherever it lies
        return;                     // still to present: the next event tries again
    }
    if (target != screen_->shownOn) changed_.markAll();
    const bool straightOn = composedStraightOn(*target);
    if (!straightOn && !screen_->framebuffer) {
        screen_->framebuffer = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
        if (!screen_->framebuffer) return;  // still to present: the next event tries again
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(changed_.boxes().size());
    for (const Box& box : changed_.boxes()) {
        painter_->paint(form_, straightOn ? *target : *screen_->framebuffer, box);
        if (!straightOn && !putOn(*target, box)) {
            screen_->shownOn = nullptr;
            return;  // still to present: the next event tries again
        }
        rects.push_back(onWindow(box));
    }
    changed_.clear();
    screen_->shownOn = target;
    if (SDL_UpdateWindowSurfaceRects(screen_->window, rects.data(), static_cast<int>(rects.size())) != 0) {
        screen_->shownOn = nullptr;  // the surface is no longer the window's: all of the next one
        changed_.markAll();
    }
}

// libdecor 0.1.1, which draws a Wayland window's title bar in the program, marks each drawing damaged only after
// handing it over, so that the compositor repaints what the drawing before it covered: after a drawing at another
// scale (the bar entering a scaled output, which libdecor tells of as an expose) half of the bar. Two more drawings of
// the same bar, asked for by making the window resizable and fixed again, mark all of it; the whole frame presented
// after them puts it on the screen, the window's own pixels as they were. Those drawings are told of as exposes too,
// stamped no later than now: they ask for nothing more. X11's and Windows' title bars are the window manager's.
void SdlWindow::redrawTitleBar(std::uint32_t exposedAt) {
    changed_.markAll();
    if (exposedAt <= titleBarRedrawnAt_ || !videoDriverIsOneOf({"wayland"})) return;
    SDL_SetWindowResizable(screen_->window, SDL_TRUE);
    SDL_SetWindowResizable(screen_->window, SDL_FALSE);
    titleBarRedrawnAt_ = SDL_GetTicks();
}

// The screen's own pixels, at the game's size and in the frames' pixel format, are the framebuffer themselves.
bool SdlWindow::composedStraightOn(const SDL_Surface& target) const {
    return scale_ == 1 && target.format->format == kFramePixelFormat && target.w >= layout::kFormWidth &&
           target.h >= layout::kFormHeight;
}

SDL_Rect SdlWindow::onWindow(const Box& box) const { return {box.x * scale_, box.y * scale_, box.w * scale_, box.h * scale_}; }

// Copies a composed box of the framebuffer onto the window surface at the window's scale; false when it cannot.
bool SdlWindow::putOn(SDL_Surface& target, const Box& box) {
    SDL_Surface& frame = *screen_->framebuffer;
    const SDL_Rect onFrame{box.x, box.y, box.w, box.h};
    SDL_Rect to = onWindow(box);  // SDL_BlitSurface clips the destination it is given
    if (scale_ == 1) return SDL_BlitSurface(&frame, &onFrame, &target, &to) == 0;
    // Straight onto the screen's pixels where they are words of the same format and the window has its full size.
    if (target.format->format == frame.format->format && target.w >= frame.w * scale_ && target.h >= frame.h * scale_) {
        enlarge(frame, target, scale_, box);
        return true;
    }
    if (!screen_->enlarged) screen_->enlarged = newFrameSurface(frame.w * scale_, frame.h * scale_);
    if (!screen_->enlarged) return false;
    enlarge(frame, *screen_->enlarged, scale_, box);
    const SDL_Rect onEnlarged = onWindow(box);
    return SDL_BlitSurface(screen_->enlarged.get(), &onEnlarged, &target, &to) == 0;
}
