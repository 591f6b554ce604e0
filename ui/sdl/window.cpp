// The window's lifetime, the drawing and control operations the rules call, and presenting a frame.
#include "window.h"

#include <SDL2/SDL.h>

#include <string>

#include "assets/pictures.h"
#include "game/game.h"
#include "painter.h"
#include "scale.h"
#include "sleep.h"
#include "ui/sprite_copy.h"

namespace {

void setIcon(SDL_Window* window) {
    const Picture& icon = windowIcon();
    const SurfacePtr surface = newFrameSurface(icon.width, icon.height);
    if (!surface) return;  // a window without its icon is still the game
    copyPicture(icon, *surface, 0, 0);
    SDL_SetWindowIcon(window, surface.get());
}

// SDL's drivers that draw nowhere.
bool isInvisibleDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// Chosen before the window exists, so that it opens at its final size: a window whose position is left to the
// platform opens on the first display.
int chooseScale(std::optional<int> forced) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return forced.value_or(1);
    if (forced) return std::min(*forced, largestScaleThatFits(layout::kFormWidth, layout::kFormHeight, usable.w, usable.h));
    return scaleForDisplay(layout::kFormHeight, usable.h);
}

}  // namespace

struct SdlWindow::Screen {
    SDL_Window* window = nullptr;
    SurfacePtr framebuffer;  // the client area at the game's own size
    SurfacePtr enlarged;     // the framebuffer at the window's scale; none at scale 1

    ~Screen() {
        if (window) SDL_DestroyWindow(window);
    }
};

// Without a display there is no game to play: the player is told why rather than left waiting.
SdlWindow::SdlWindow(std::optional<int> forcedScale) {
    if (const char* failure = open(forcedScale)) {
        const std::string why = std::string("cannot open the window (") + failure + ": " + SDL_GetError() + ")";
        SDL_Quit();
        throw WindowUnavailable(why);
    }
    painter_ = std::make_unique<FormPainter>();
}

void SdlWindow::askToClose() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);  // with no window open this does nothing
}

// Opens SDL and the hidden window with its framebuffers; the SDL call that failed, or nothing.
const char* SdlWindow::open(std::optional<int> forcedScale) {
    // Present through the plain window surface. Left to itself, SDL here goes through a software OpenGL
    // renderer: several times the memory and a slower first frame, for a 152 x 166 picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return "SDL_Init";
    // With no display at all SDL falls back to drawing nowhere; a player would wait for a window that never
    // comes. Those drivers are only for whoever asks for them by name.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((!requested || !*requested) && isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_SetError("no display to show it on");
        return "SDL_Init";
    }

    scale_ = chooseScale(forcedScale);
    screen_ = std::make_unique<Screen>();
    // Not resizable, so no maximise box either; hidden until Form_Load has set every control.
    screen_->window = SDL_CreateWindow("Plimzo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       layout::kFormWidth * scale_, layout::kFormHeight * scale_, SDL_WINDOW_HIDDEN);
    if (!screen_->window) {
        screen_.reset();
        return "SDL_CreateWindow";
    }
    setIcon(screen_->window);

    screen_->framebuffer = newFrameSurface(layout::kFormWidth, layout::kFormHeight);
    if (scale_ > 1) screen_->enlarged = newFrameSurface(layout::kFormWidth * scale_, layout::kFormHeight * scale_);
    if (!screen_->framebuffer || (scale_ > 1 && !screen_->enlarged)) {
        screen_.reset();
        return "SDL_CreateRGBSurfaceWithFormat";
    }
    // Keys are only the start button's Space and Enter; no text is typed anywhere.
    SDL_StopTextInput();
    return nullptr;
}

SdlWindow::~SdlWindow() {
    screen_.reset();
    SDL_Quit();
}

void SdlWindow::DrawSprite(Surface surface, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h,
                           std::int16_t sx, std::int16_t sy) {
    copySprite(spriteSheet(), surface == Surface::Form1 ? form_.form1 : form_.picture2, x, y, w, h, sx, sy);
    dirty_ = true;
}

void SdlWindow::ShowCounters(std::int16_t record, std::int16_t score) {
    form_.record = std::to_string(record);
    form_.score = std::to_string(score);
    dirty_ = true;
}

void SdlWindow::SetButtonColour(std::int16_t i, ButtonColour colour) {
    form_.buttons.at(static_cast<std::size_t>(i)) = colour;
    dirty_ = true;
}

void SdlWindow::EnableStart(bool on) {
    if (on && !form_.startEnabled) startEnabledSince_ = SDL_GetTicks();
    form_.startEnabled = on;
    // Disabling the button lets go of a press held on it, by the mouse or the space bar: only a press that begins
    // while the button is enabled may click.
    if (!on) {
        if (pressed_ && pressed_->kind == ClickTarget::Kind::Start) pressed_.reset();
        pointerOnStart_ = false;
        spaceHeld_ = false;
    }
    updateStartSunken();
    dirty_ = true;
}

void SdlWindow::HideReels() {
    form_.reelsVisible = false;
    dirty_ = true;
}

void SdlWindow::CloseWindow() { unload(); }

void SdlWindow::show() {
    SDL_ShowWindow(screen_->window);
    shown_ = true;
    // Drivers without a window system send no expose event, so the first frame is drawn unasked.
    dirty_ = true;
    presentIfDirty();
}

// Composes the whole frame from the state and puts it on the screen, enlarged block by block.
void SdlWindow::presentIfDirty() {
    if (!dirty_ || !shown_) return;
    SDL_Surface* target = SDL_GetWindowSurface(screen_->window);
    if (!target) return;  // stays dirty: the next event tries again
    painter_->paint(form_, *screen_->framebuffer);
    SDL_Surface* frame = screen_->framebuffer.get();
    if (scale_ > 1) {
        enlarge(*screen_->framebuffer, *screen_->enlarged, scale_);
        frame = screen_->enlarged.get();
    }
    SDL_BlitSurface(frame, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(screen_->window);
    dirty_ = false;
}
