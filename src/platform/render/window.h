#pragma once
// The program's window with its OpenGL 3.3 core context. Resizable, 1280 x 720 unless told
// otherwise, high-DPI aware (the drawable may have more pixels than the window has points),
// F11 switches desktop full screen. With `offscreen` it uses SDL's offscreen video driver on
// Mesa's EGL: a real GL context with no display, for headless screenshots and tests.
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace rv {

class Log;

struct WindowOptions {
    std::string title;  // empty: the registered window title
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
    bool offscreen = false;
};

class Window {
public:
    struct Listener {
        std::function<void(bool focused)> focusChanged;
        std::function<void()> closeRequested;
        std::function<void(glm::ivec2 drawable)> resized;
    };

    // Null (with the reason in error) when SDL video or the GL context cannot be set up.
    static std::unique_ptr<Window> open(const WindowOptions& options, Log& log, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending SDL event to handler (the input layer's feed) after looking at it
    // here: F11, size and focus changes and the close request.
    void pollEvents(const std::function<void(const SDL_Event&)>& handler);
    void swap();

    glm::ivec2 size() const;          // in window points
    glm::ivec2 drawableSize() const;  // in pixels
    // Drawable pixels per window point (2 on a typical high-DPI screen).
    glm::vec2 pixelRatio() const;
    void setSize(int width, int height);
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    void setVsync(bool on);
    // The input's cursor flags: a locked cursor puts the mouse in relative mode (hidden, its
    // moves still reported); changed only when they differ from the last ones applied.
    void applyCursor(bool locked, bool visible);
    bool offscreen() const { return offscreen_; }
    bool focused() const { return focused_; }
    bool closeRequested() const { return closeRequested_; }

    Listener& listener() { return listener_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window() = default;
    void handle(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Log* log_ = nullptr;
    bool offscreen_ = false;
    bool fullscreen_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    glm::ivec2 offscreenSize_{0};
    Listener listener_;
};

}  // namespace rv
