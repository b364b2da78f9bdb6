#include "platform/render/render_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_objects.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/image_codec.h"
#include "platform/render/ui_pass.h"
#include "platform/ui/ui_system.h"

namespace rv {

// Everything that needs a GL context; the window (and its context) goes last.
struct RenderSystem::Gl {
    std::unique_ptr<Window> window;
    GpuCache cache;
    GlyphAtlas glyphs;
    ScenePass scene;
    UiPass ui;
    // A frame buffer with colour and depth, made or resized on demand.
    struct Target {
        GlFramebuffer fbo;
        GlRenderbuffer color, depth;
        glm::ivec2 size{0};
        // Binds it, made or resized first as needed; false when it is incomplete.
        bool bind(glm::ivec2 want) {
            if (fbo && size == want) {
                glBindFramebuffer(GL_FRAMEBUFFER, fbo.id());
                return true;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, fbo.create());
            glBindRenderbuffer(GL_RENDERBUFFER, color.create());
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, want.x, want.y);
            glBindRenderbuffer(GL_RENDERBUFFER, depth.create());
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, want.x, want.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.id());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth.id());
            size = want;
            return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        }
    };
    // Off screen, pictures go to a frame buffer of exactly the screen size.
    Target offscreen;
    // The 3D picture at a render scale below 1, scaled up into the target.
    Target scaledScene;
    // Pictures of a view other than the screen's (drawView).
    Target view;
    GlQuery fragmentQuery;

    Gl(std::unique_ptr<Window> w, FontLibrary& fonts)
        : window(std::move(w)), glyphs(fonts), scene(cache), ui(cache, glyphs) {}
    bool ensureSceneTarget(glm::ivec2 size) { return scaledScene.bind(size); }
    bool ensureFramebuffer(glm::ivec2 size) { return offscreen.bind(size); }
};

// The Auto render scale's limit for the 3D picture, in pixels per window point.
constexpr float kAutoPixelsPerPoint = 1.f;

// Moves the scale by one step of 0.125 or leaves it. With a 16 ms target, a 20 ms frame at scale 1
// is over the 16.8 limit and gives 0.875. At 0.75, an 8 ms frame is expected to cost 8 * 0.875^2 /
// 0.75^2 = 10.9 ms one step up, which is below 12.8, so the scale rises. The gap between the two
// limits keeps it from swinging back and forth.
float nextRenderScale(float current, float frameMs, const RenderSettings& s) {
    const float lo = std::clamp(s.renderScaleMin, 0.25f, 1.f);
    constexpr float kStep = 0.125f;
    if (frameMs > s.targetFrameMs * 1.05f) return std::max(lo, current - kStep);
    // Up only with room to spare: the larger picture costs about (scale up)^2 more.
    const float up = std::min(1.f, current + kStep);
    if (frameMs * (up * up) / (current * current) < s.targetFrameMs * 0.8f) return up;
    return current;
}

RenderSystem::RenderSystem(Engine& engine, RenderOptions options)
    : engine_(engine), options_(std::move(options)), world_(engine), fonts_(engine.log()) {
    world_.setScreenSize({options_.window.width, options_.window.height});
    engine_.provide<RenderSystem>(this);
    if (auto* ui = engine_.find<UiSystem>()) {
        ui->setTextMeasurer(&fonts_);
        ui->setScreenSize(options_.window.width, options_.window.height);
    }
}

RenderSystem::~RenderSystem() {
    if (joined_) engine_.removeSystem(this);
    // This and the next line undo a registration only if it still points here, so one made since
    // by another renderer is left alone.
    if (auto* ui = engine_.find<UiSystem>(); ui && &ui->textMeasurer() == &fonts_) ui->setTextMeasurer(nullptr);
    if (engine_.find<RenderSystem>() == this) engine_.provide<RenderSystem>(nullptr);
    // The glyph atlas was built on fonts_, so the GL side is taken down before the members go.
    gl_.reset();
}

long RenderSystem::shadowMapRenders() const { return gl_ ? gl_->scene.shadows().renders() : 0; }
long RenderSystem::shadowMapSpreads() const { return gl_ ? gl_->scene.shadows().spreads() : 0; }
long RenderSystem::shadowMapPartials() const { return gl_ ? gl_->scene.shadows().partial() : 0; }

Window* RenderSystem::window() const { return gl_ ? gl_->window.get() : nullptr; }

// Builds everything in a local Gl and keeps it only when both passes are ready. On failure the
// local one closes its window again and gl_ stays null.
bool RenderSystem::openGl(bool offscreen, std::string* error) {
    WindowOptions wo = options_.window;
    wo.offscreen = offscreen;
    const glm::ivec2 size = world_.screenSize();
    wo.width = size.x;
    wo.height = size.y;
    std::unique_ptr<Window> w = Window::open(wo, engine_.log(), error);
    if (!w) return false;
    auto gl = std::make_unique<Gl>(std::move(w), fonts_);
    std::string err;
    if (!gl->scene.init(err) || !gl->ui.init(err)) {
        engine_.log().error("cannot build the renderer's shaders: " + err);
        if (error) *error = err;
        return false;
    }
    gl_ = std::move(gl);
    syncScreenSize();
    return true;
}

bool RenderSystem::start(std::string* error) {
    // joined_ keeps a second start from adding the system twice and tells the destructor whether
    // to remove it.
    if (!joined_) {
        engine_.addSystem(this);
        joined_ = true;
    }
    if (gl_ || options_.target == RenderTarget::Null) return true;
    // Counts as started without a context; openWindow makes it later.
    if (options_.openLater && options_.target == RenderTarget::Window) return true;
    return openGl(options_.target == RenderTarget::Offscreen, error);
}

bool RenderSystem::openWindow(std::string* error) {
    // True when a context exists or none is called for; an off-screen renderer that has no context
    // yet gets false.
    if (gl_ || options_.target != RenderTarget::Window) return gl_ != nullptr || options_.target == RenderTarget::Null;
    return openGl(false, error);
}

void RenderSystem::syncScreenSize() {
    if (!gl_ || gl_->window->offscreen()) return;
    const glm::ivec2 d = gl_->window->drawableSize();
    // A window can report a zero size, such as when it is minimised; the last good size is kept
    // then.
    if (d == world_.screenSize() || d.x <= 0 || d.y <= 0) return;
    world_.setScreenSize(d);
    if (auto* ui = engine_.find<UiSystem>()) ui->setScreenSize(d.x, d.y);
}

void RenderSystem::setScreenSize(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    world_.setScreenSize(size);
    if (auto* ui = engine_.find<UiSystem>()) ui->setScreenSize(size.x, size.y);
    if (gl_ && !gl_->window->offscreen()) gl_->window->setSize(size.x, size.y);
}

void RenderSystem::bindTarget() {
    if (gl_->window->offscreen()) {
        if (!gl_->ensureFramebuffer(world_.screenSize())) engine_.log().error("off-screen frame buffer incomplete");
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void RenderSystem::drawFrame() {
    if (!gl_) return;
    syncScreenSize();
    bindTarget();
    const glm::ivec2 size = world_.screenSize();
    stats_ = {};
    glViewport(0, 0, size.x, size.y);
    world_.camerasInOrder(cameras_);
    if (cameras_.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Below full scale the cameras draw into a smaller picture that is then stretched over the
    // view; in a portrait window the view is a band across the middle (the black bars round it
    // are the clear). The UI is drawn at the full size over it.
    const glm::ivec4 view = world_.viewRect();
    const glm::ivec2 viewSize(view.z, view.w);
    const bool banded = viewSize != size;
    if (banded) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    float scale = std::clamp(world_.settings().renderScale, 0.25f, 1.f);
    // Chosen automatically, the 3D picture has at most about as many pixels as the window has
    // points: on a phone's dense screen (2 or 3 pixels a point) drawing every pixel costs 4 to 9
    // times as much for little a player sees; the UI over it keeps every pixel.
    if (world_.settings().autoRenderScale && gl_->window) {
        const float ratio = gl_->window->pixelRatio().x;
        if (ratio > 1.f) scale = std::min(scale, std::max(0.25f, kAutoPixelsPerPoint / ratio));
    }
    const glm::ivec2 inner =
        scale < 0.999f ? glm::max(glm::ivec2(glm::vec2(viewSize) * scale + 0.5f), glm::ivec2(1)) : viewSize;
    const bool scaled = (inner != size) && !cameras_.empty() && gl_->ensureSceneTarget(inner);
    if (!scaled && inner != size) bindTarget();
    stats_.renderScale = scaled && inner != viewSize ? scale : 1.f;
    gl_->scene.measure = countFragments;
    for (Camera* c : cameras_) {
        gl_->scene.draw(world_, *c, scaled ? inner : size);
        const ScenePassStats& s = gl_->scene.stats();
        stats_.texturedFragments += s.texturedFragments;
        stats_.plainFragments += s.plainFragments;
        stats_.blendedFragments += s.blendedFragments;
        stats_.glowFragments += s.glowFragments;
        stats_.otherFragments += s.otherFragments;
        stats_.frontTriangles += s.frontTriangles;
        stats_.texturedFrontTriangles += s.texturedFrontTriangles;
        stats_.drawCalls += s.drawCalls;
        stats_.instances += s.instances;
        stats_.culled += s.culled;
        stats_.triangles += s.triangles;
        stats_.cellCulled += s.cellCulled;
        stats_.glowDraws += s.glowDraws;
        stats_.shadowsOn = stats_.shadowsOn || s.shadowsOn;
    }
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl_->scaledScene.fbo.id());
        bindTarget();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl_->scaledScene.fbo.id());
        glBlitFramebuffer(0, 0, inner.x, inner.y, view.x, view.y, view.x + view.z, view.y + view.w, GL_COLOR_BUFFER_BIT,
                          inner != viewSize ? GL_LINEAR : GL_NEAREST);
        bindTarget();
        glViewport(0, 0, size.x, size.y);
    }
    // The 3D picture's count came from the scene pass; the UI's is taken on its own.
    stats_.fragments = stats_.texturedFragments + stats_.plainFragments + stats_.blendedFragments +
                       stats_.glowFragments + stats_.otherFragments;
#ifdef GL_SAMPLES_PASSED  // OpenGL ES only says whether any sample passed: no count there
    if (countFragments) {
        glBeginQuery(GL_SAMPLES_PASSED, gl_->fragmentQuery.create());
    }
#endif
    if (auto* ui = engine_.find<UiSystem>()) stats_.uiDrawCalls = gl_->ui.draw(*ui, size);
#ifdef GL_SAMPLES_PASSED
    if (countFragments) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint samples = 0;
        glGetQueryObjectuiv(gl_->fragmentQuery.id(), GL_QUERY_RESULT, &samples);
        stats_.uiFragments = static_cast<long>(samples);
        stats_.fragments += stats_.uiFragments;
    }
#endif
    if (engine_.time().frameCount() % 300 == 0) gl_->cache.collect();
    drawnThisFrame_ = true;
}

bool RenderSystem::drawView(const Camera& camera, Texture2D& into) {
    if (!gl_ && options_.target == RenderTarget::Null && options_.drawOnDemand && !triedOnDemand_) {
        triedOnDemand_ = true;
        openGl(true, nullptr);
    }
    if (!gl_ || into.width <= 0 || into.height <= 0) return false;
    const glm::ivec2 size(into.width, into.height);
    into.pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
    bool ok = gl_->view.bind(size);
    if (ok) {
        gl_->scene.draw(world_, camera, size);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
        for (size_t i = 3; i < into.pixels.size(); i += 4) into.pixels[i] = 255;
        into.apply();
    } else {
        engine_.log().error("the frame buffer for a view picture is incomplete");
    }
    // The screen's own drawing goes on where it was.
    bindTarget();
    glViewport(0, 0, world_.screenSize().x, world_.screenSize().y);
    return ok;
}

void RenderSystem::setPaused(bool paused) {
    // Leaving a pause forces one draw even if nothing has changed.
    if (paused_ && !paused) redrawNext_ = true;
    paused_ = paused;
}

// Answering true also records this frame as the last one drawn, so call it only when drawing
// follows.
bool RenderSystem::frameWanted() {
    if (paused_) return false;
    const FrameSignature now = frameSignature(world_, engine_.find<UiSystem>());
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (!redrawNext_ && hasDrawn_) {
        if (now == lastDrawn_ && !now.animating) return false;
        // Still different next time, so it is drawn once the interval is over.
        if (minDrawInterval_ > 0 && t - lastDrawAt_ < minDrawInterval_) return false;
    }
    redrawNext_ = false;
    hasDrawn_ = true;
    lastDrawn_ = now;
    lastDrawAt_ = t;
    return true;
}

void RenderSystem::frameDraw(Engine&) {
    // A Null renderer that had to open a context still draws only when a picture is wanted.
    if (!gl_ || options_.target == RenderTarget::Null) return;
    if (skipUnchanged && !frameWanted()) {
        ++framesSkipped_;
        return;
    }
    ++framesDrawn_;
    // A picture that readScreen draws on demand in a skipped frame does not set this, so
    // adjustRenderScale passes over it.
    drawStart_ = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    drawFrame();
}

void RenderSystem::adjustRenderScale() {
    // Measured from the start of drawing to the picture shown, so the frame cap's sleeping
    // elsewhere does not count; only in a window (off screen the scale stays as set).
    RenderSettings& s = world_.settings();
    if (!s.autoRenderScale || options_.target != RenderTarget::Window || drawStart_ <= 0) return;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const double ms = (now - drawStart_) * 1e3;
    // A moving average: from 10 ms, one 20 ms frame brings it to 11. Zero means no value yet, so
    // the first frame after a change of scale sets it outright.
    drawMsAverage_ = drawMsAverage_ <= 0 ? ms : drawMsAverage_ * 0.9 + ms * 0.1;
    if (lastScaleChange_ <= 0) lastScaleChange_ = now;
    // Half a second between steps: the average must show the new scale's cost first.
    if (now - lastScaleChange_ < 0.5) return;
    const float next = nextRenderScale(s.renderScale, static_cast<float>(drawMsAverage_), s);
    if (next != s.renderScale) {
        s.renderScale = next;
        lastScaleChange_ = now;
        drawMsAverage_ = 0;
    }
}

std::shared_ptr<Texture2D> RenderSystem::readScreen() {
    const glm::ivec2 s = world_.screenSize();
    auto tex = Texture2D::make("Screen", s.x, s.y, 0x000000ff);
    readScreen(*tex, 0, 0, s.x, s.y, 0, 0);
    tex->apply();
    return tex;
}

bool RenderSystem::readScreen(Texture2D& into, int x, int y, int w, int h, int dx, int dy) {
    if (!gl_ && options_.target == RenderTarget::Null && options_.drawOnDemand && !triedOnDemand_) {
        // Set before the attempt, so a context that fails to open is not tried again on each read.
        triedOnDemand_ = true;
        openGl(true, nullptr);
    }
    if (!gl_) return false;
    // A skipped frame has no picture to read, so it is drawn now; this also makes frameEnd swap
    // the window.
    if (!drawnThisFrame_) drawFrame();
    bindTarget();
    // Keep to what both the screen and the texture have.
    const glm::ivec2 s = world_.screenSize();
    // Cutting one side shifts the other by the same amount, so pixels keep their place: x = -5, w
    // = 20, dx = 0 becomes x = 0, w = 15, dx = 5.
    if (x < 0) w += x, dx -= x, x = 0;
    if (y < 0) h += y, dy -= y, y = 0;
    if (dx < 0) w += dx, x -= dx, dx = 0;
    if (dy < 0) h += dy, y -= dy, dy = 0;
    w = std::min({w, s.x - x, into.width - dx});
    h = std::min({h, s.y - y, into.height - dy});
    if (w <= 0 || h <= 0) return false;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // The area read may be narrower than the texture, so GL is told the full row length to step
    // by. It goes back to 0, the default, afterwards because the setting would also apply to later
    // reads.
    glPixelStorei(GL_PACK_ROW_LENGTH, into.width);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, into.at(dx, dy));
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    return true;
}

void RenderSystem::requestCapture(const std::string& path) { captures_.push_back(path); }

void RenderSystem::writeCapture(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative() && !captureFolder_.empty()) p = std::filesystem::path(captureFolder_) / p;
    std::shared_ptr<Texture2D> shot = gl_ || options_.drawOnDemand ? readScreen() : nullptr;
    // readScreen returns a texture even when nothing could be read, so gl_ is checked as well.
    bool ok = shot && gl_;
    if (ok) {
        // The picture is what was shown: fully opaque.
        for (size_t i = 3; i < shot->pixels.size(); i += 4) shot->pixels[i] = 255;
        ok = writePngFile(p.string(), *shot);
    }
    if (ok) engine_.log().info("screenshot written: " + p.string());
    else engine_.log().error("cannot write the screenshot " + p.string() + (gl_ ? "" : ": no drawing context"));
    if (onCapture) onCapture(p.string(), ok);
}

void RenderSystem::frameEnd(Engine&) {
    // Captures come before the swap, since the back buffer's contents are not defined after it.
    if (!captures_.empty()) {
        std::vector<std::string> now;
        // Taken out first, so a capture requested from onCapture waits for the next frame instead
        // of changing the list being walked.
        now.swap(captures_);
        for (const auto& path : now) writeCapture(path);
    }
    if (gl_ && !gl_->window->offscreen() && drawnThisFrame_) {
        gl_->window->swap();
        adjustRenderScale();
    }
    drawnThisFrame_ = false;
    drawStart_ = 0;
}

}  // namespace rv
