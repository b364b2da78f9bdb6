#pragma once
// The renderer's place in the frame (an EngineSystem and a facility:
// engine.find<RenderSystem>()). It owns the render world, the fonts and, when drawing, the
// window or off-screen context with the GL passes.
//
// Three ways to run: Window (a desktop window), Offscreen (SDL's offscreen driver on EGL, into
// a frame buffer of the screen size; headless screenshots and tests), and Null (no window, no
// GL: headless runs). A Null renderer asked for a picture (a capture or a screen read) opens an
// off-screen context then, and draws only for the frames a picture is wanted of, so headless
// runs pay for drawing only then.
//
// Each frame: frameDraw draws every enabled camera (by depth) and then the UI; frameEnd writes
// the captures asked for during the frame and shows the picture. Drawing works in drawable
// pixels: on a high-DPI window these are more than the window's points, and pointer positions
// from SDL need scaling by Window::pixelRatio().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/assets.h"
#include "platform/render/font_library.h"
#include "platform/render/frame_signature.h"
#include "platform/render/render_world.h"
#include "platform/render/scene_pass.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"

namespace rv {

class Camera;

enum class RenderTarget { Window, Offscreen, Null };

struct RenderOptions {
    RenderTarget target = RenderTarget::Window;
    WindowOptions window;      // title and size (the size is the screen size off screen too)
    bool drawOnDemand = true;  // Null: open an off-screen context when a picture is asked for
    bool openLater = false;    // Window: start() only joins the frame; openWindow() opens it

    // Drawing into an off-screen frame buffer of that size (tests, benchmarks, screenshots).
    static RenderOptions offscreen(int width, int height) {
        RenderOptions o;
        o.target = RenderTarget::Offscreen;
        o.window.width = width;
        o.window.height = height;
        return o;
    }
};

// The automatic render scale's next step: from the current scale and the measured cost of a
// drawn frame (smoothed), down a step when over the target, up a step when well under it.
float nextRenderScale(float current, float frameMs, const RenderSettings& settings);

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
    int cellCulled = 0;  // in rooms out of sight
    int glowDraws = 0;
    int uiDrawCalls = 0;
    long triangles = 0;  // of the 3D passes
    float renderScale = 1.f;
    bool shadowsOn = false;
    long fragments = 0;    // shaded, when countFragments is on (benchmarks)
    long uiFragments = 0;  // of those, the UI's
    // Also when counting: the 3D picture's fragments by what shaded them, and the triangles
    // that face the eye and reach the screen (ScenePassStats).
    long texturedFragments = 0, plainFragments = 0, blendedFragments = 0, glowFragments = 0, otherFragments = 0;
    long frontTriangles = 0, texturedFrontTriangles = 0;
};

class RenderSystem : public EngineSystem {
public:
    RenderSystem(Engine& engine, RenderOptions options);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Opens the window or context the options ask for (nothing for Null) and joins the frame.
    // False with the reason in error when GL cannot be had.
    bool start(std::string* error = nullptr);
    // With openLater: opens the window now (a start-up that lets the first frames run while
    // the window is made). False with the reason when it cannot be opened.
    bool openWindow(std::string* error = nullptr);

    bool drawing() const { return gl_ != nullptr; }
    RenderTarget target() const { return options_.target; }
    Window* window() const;
    RenderWorld& world() { return world_; }
    FontLibrary& fonts() { return fonts_; }

    glm::ivec2 screenSize() const { return world_.screenSize(); }
    // Off screen and Null: the frame buffer's size; a window is resized to it.
    void setScreenSize(glm::ivec2 size);

    // Writes a PNG of this frame once it has been drawn (end of frame). Relative paths go to
    // the capture folder.
    void requestCapture(const std::string& path);
    void setCaptureFolder(std::string folder) { captureFolder_ = std::move(folder); }
    const std::string& captureFolder() const { return captureFolder_; }
    // Told about every capture written (or failed).
    std::function<void(const std::string& path, bool ok)> onCapture;

    // The drawn frame's pixels (row 0 at the bottom); valid after drawing, e.g. in an
    // end-of-frame routine. Draws first when nothing has been drawn this frame.
    std::shared_ptr<Texture2D> readScreen();
    // A rect of the screen into a texture at (destX, destY); false when there is no picture.
    bool readScreen(Texture2D& into, int x, int y, int width, int height, int destX = 0, int destY = 0);

    // Draws the scene as the camera sees it into a picture of the texture's size, off screen
    // (the camera need not be enabled; nothing of it reaches the screen), and reads it back.
    // Also outside a frame; a Null renderer opens its off-screen context for it. False when
    // there is no drawing context.
    bool drawView(const Camera& camera, Texture2D& into);
    // Draws the current state now (also outside a frame: tests, benchmarks).
    void drawFrame();
    const RenderStats& stats() const { return stats_; }
    // The shadow map's drawing count (it is drawn again only when what casts changed).
    long shadowMapRenders() const;
    // Of those, the maps drawn over several frames (a step of the shadow square).
    long shadowMapSpreads() const;
    // And those drawn again only where casters moved.
    long shadowMapPartials() const;
    // Counts the fragments that reach shading in each drawn frame (a GL query that waits for
    // the picture: for measuring, not for play).
    bool countFragments = false;

    // Draw only what changed: a frame that would show what the last drawn one shows (see
    // frame_signature.h) is neither drawn nor shown, so a still window costs next to nothing.
    // Captures and screen reads still draw. Off by default (scripts and benchmarks draw every
    // frame); the windowed game turns it on.
    bool skipUnchanged = false;
    // The next frame draws whatever the signature says (the window was exposed, resized or
    // came back to the front and may have lost its picture).
    void redrawNext() { redrawNext_ = true; }
    // Nothing is drawn while paused (a hidden or minimised window); the first frame after draws.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // With skipUnchanged: frames that changed draw at most this often (real seconds; 0 for no
    // limit), for screens that animate on their own while nobody plays.
    void setMinDrawInterval(double seconds) { minDrawInterval_ = seconds; }
    long framesDrawn() const { return framesDrawn_; }
    long framesSkipped() const { return framesSkipped_; }

    void frameDraw(Engine&) override;
    void frameEnd(Engine&) override;

private:
    struct Gl;
    bool openGl(bool offscreen, std::string* error);
    void bindTarget();
    void syncScreenSize();
    void writeCapture(const std::string& path);
    void adjustRenderScale();
    // skipUnchanged: whether this frame is to be drawn.
    bool frameWanted();

    Engine& engine_;
    RenderOptions options_;
    RenderWorld world_;
    FontLibrary fonts_;
    std::unique_ptr<Gl> gl_;
    bool joined_ = false;
    bool drawnThisFrame_ = false;
    bool triedOnDemand_ = false;
    std::vector<std::string> captures_;
    std::vector<Camera*> cameras_;
    std::string captureFolder_;
    RenderStats stats_;
    double drawStart_ = 0, drawMsAverage_ = 0, lastScaleChange_ = 0;
    FrameSignature lastDrawn_;
    bool hasDrawn_ = false, redrawNext_ = false, paused_ = false;
    double minDrawInterval_ = 0, lastDrawAt_ = 0;
    long framesDrawn_ = 0, framesSkipped_ = 0;
};

}  // namespace rv
