/*
 * Turns window events and the time since the last input into what the renderer should do: draw the
 * next frame even if unchanged, stop drawing, or space its draws. event() only notes times and
 * asks for redraws. beforeFrame() reads the noted time once a frame, so a frame's events need to
 * be handed over before it to count for that frame.
 */
#include "app/draw_pacing.h"

#include "platform/render/render_system.h"

namespace rv::app {

DrawPacing::DrawPacing(RenderSystem& render, Clock::time_point now) : render_(render), lastInput_(now) {
    render_.skipUnchanged = true;
}

void DrawPacing::event(const SDL_Event& e, Clock::time_point now) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    render_.redrawNext();
                    // Coming back to the window counts as the player being there.
                    lastInput_ = now;
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: lastInput_ = now; break;
        default: break;
    }
}

void DrawPacing::beforeFrame(Uint32 windowFlags, Clock::time_point now, bool watched) {
    render_.setPaused((windowFlags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0);
    if (watched) lastInput_ = now;
    // At 7.9 s without input the interval stays 0; at 8.0 s it becomes 0.5 s, so at most two draws
    // a second. The first call after new input sets it back to 0.
    idle_ = std::chrono::duration<double>(now - lastInput_).count() >= kIdleAfterSeconds;
    render_.setMinDrawInterval(idle_ ? kIdleDrawInterval : 0.0);
}

}  // namespace rv::app
