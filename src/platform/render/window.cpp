/*
 * Opens an SDL window with an OpenGL context, shown or hidden for offscreen drawing, and turns SDL
 * events into window state and listener calls. open starts SDL's video subsystem and stops it
 * again on each later failure; the destructor releases context, window and subsystem in that
 * order. pollEvents lets the window handle an event before the caller's handler sees it. An
 * offscreen window reports the size asked for and ignores full screen and cursor changes.
 */
#include "platform/render/window.h"

#include <cstdlib>
#include <string>

#include "platform/core/app_facts.h"
#include "platform/core/log.h"

namespace rv {

std::unique_ptr<Window> Window::open(const WindowOptions& o, Log& log, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
        const std::string msg = what + ": " + SDL_GetError();
        if (error) *error = msg;  // the caller says it, with what to do instead
        return nullptr;
    };
    // The driver choice holds only for this start, so a later window gets the real display.
    const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied because setting the hint below can free the string that SDL returned.
    const std::string previous = before ? before : "";
    if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, before ? previous.c_str() : nullptr);
    if (started != 0) return fail("cannot start SDL video");
    // With no display server to reach SDL falls back to a driver that shows nothing; a window
    // nobody can see is no window (unless that driver was asked for).
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also reads the environment, so a driver named in SDL_VIDEODRIVER counts as asked
    // for and skips this check.
    if (!o.offscreen && !before && driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::string msg = "no display could be opened";
        for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (const char* v = std::getenv(var)) msg += std::string(" (") + var + "=" + v + " has no display server)";
        if (error) *error = msg;
        log.error(msg);
        return nullptr;
    }
    // If video was already running, SDL_InitSubSystem only raised its use count and the hint had
    // no effect, so the driver's name is what tells. SDL_SetError supplies the reason that fail
    // appends.
    if (o.offscreen && std::string(SDL_GetCurrentVideoDriver()) != "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("video already running on another driver");
        return fail("cannot draw off screen");
    }
#ifdef __EMSCRIPTEN__
    // A browser has no 3.3 core context; OpenGL ES 3.0 is WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // These attributes have to be set before the window is created, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<Window> w(new Window());
    w->log_ = &log;
    w->offscreen_ = o.offscreen;
    // With high DPI allowed, the drawable can have more pixels than the window has units, so size
    // and drawableSize may differ.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.offscreen) flags |= SDL_WINDOW_HIDDEN;
    const std::string& title = o.title.empty() ? appFacts().windowTitle : o.title;
    w->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot open the window");
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        SDL_DestroyWindow(w->window_);
        // Cleared because w is destroyed on this return, and its destructor would otherwise
        // destroy the window and stop SDL video a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot create an OpenGL 3.3 context");
    }
    w->offscreenSize_ = {o.width, o.height};
    // Needs the context made above. Offscreen frames are not shown, so waiting for a display
    // refresh would only slow them.
    w->setVsync(o.vsync && !o.offscreen);
    if (o.fullscreen) w->setFullscreen(true);
    return w;
}

// window_ also records whether this object still holds a use of SDL video: the failure paths in
// open release that themselves and leave it null.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            if (listener_.closeRequested) listener_.closeRequested();
            break;
        case SDL_KEYDOWN:
            // Holding F11 sends repeated key presses; without the repeat test the window would
            // keep switching back and forth.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) toggleFullscreen();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    const bool now = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    // The listener hears only real changes, not a repeat of the state already
                    // known.
                    if (now != focused_) {
                        focused_ = now;
                        if (listener_.focusChanged) listener_.focusChanged(now);
                    }
                    break;
                }
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (listener_.resized) listener_.resized(drawableSize());
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    // Closing the last window makes SDL send a quit event as well, so
                    // closeRequested may be called twice for one click.
                    closeRequested_ = true;
                    if (listener_.closeRequested) listener_.closeRequested();
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void Window::pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handle(e);
        if (handler) handler(e);
    }
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::size() const {
    if (offscreen_) return offscreenSize_;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    // The offscreen surface keeps the size it was made with; drawing there goes to a frame
    // buffer of the size asked for.
    if (offscreen_) return offscreenSize_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// Converts window units, such as mouse positions, to drawable pixels: an 800 by 600 window with a
// 1600 by 1200 drawable gives (2, 2). A zero size gives 1 instead of a division by zero.
glm::vec2 Window::pixelRatio() const {
    const glm::ivec2 s = size(), d = drawableSize();
    return {s.x > 0 ? static_cast<float>(d.x) / static_cast<float>(s.x) : 1.f,
            s.y > 0 ? static_cast<float>(d.y) / static_cast<float>(s.y) : 1.f};
}

// Sizes that are not positive are ignored. The listener is told at once, without waiting for the
// next pollEvents.
void Window::setSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    offscreenSize_ = {width, height};
    if (listener_.resized) listener_.resized(drawableSize());
}

void Window::setFullscreen(bool on) {
    if (offscreen_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_->warning(std::string("cannot switch full screen: ") + SDL_GetError());
        return;
    }
    // Recorded only after SDL accepts the switch, so a failed call can be tried again rather than
    // being taken as done.
    fullscreen_ = on;
}

// The swap interval belongs to the current GL context, so one must exist before this is called.
void Window::setVsync(bool on) {
    // Adaptive sync first, plain vsync when the driver has no adaptive mode.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

// SDL is called only when a value differs from the one last applied, so repeating the same request
// costs nothing.
void Window::applyCursor(bool locked, bool visible) {
    if (offscreen_) return;
    if (locked != cursorLocked_) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        cursorLocked_ = locked;
    }
    if (visible != cursorVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        cursorVisible_ = visible;
    }
}

}  // namespace rv
