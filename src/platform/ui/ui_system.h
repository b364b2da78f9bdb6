#pragma once
// The UI's place in the frame, and what the renderer reads.
//
// At the start of each frame (frameInput) the UI is laid out, the queued input events are
// applied to the Input state and the event system runs the pointer steps. Before drawing the
// UI is laid out again, so what the frame changed shows; the renderer calls prepareDraw() at
// the start of its own frameDraw, which also lists the graphics to draw, and then draws
// drawList() in order. Only live canvases (active and enabled) are laid out, and of those only
// the ones where something changed (see LayoutPass), so a frame where nothing moved costs a
// look over the active UI, and nothing grows with the rest of the scene: the canvases are kept
// in a list as they come and go, not looked for.
//
// Installing: installUi(engine, w, h) makes the Input, the EventSystem and the UiSystem,
// registers them as facilities (engine.find<Input>(), find<EventSystem>(), find<UiSystem>(),
// find<FocusNavigator>())
// and adds the system; keep the returned object as long as the engine runs (or hand it to
// engine.adopt), and let it go before the engine.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/fwd.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_layout.h"

namespace rv {

// One graphic to draw. Screen pixels; clip is the RectMask area when clipped.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    bool clipped = false;
    Rect clip;
};

class UiSystem : public EngineSystem {
public:
    UiSystem(Engine& engine, Input& input, EventSystem& events);

    // The window's size in pixels; the app sets it at start and on every resize.
    void setScreenSize(int width, int height);
    glm::vec2 screenSize() const { return screen_; }

    // The renderer's glyph metrics; null goes back to the estimate.
    void setTextMeasurer(const TextMeasurer* m) { measurer_ = m; }
    const TextMeasurer& textMeasurer() const { return measurer_ ? *measurer_ : EstimateTextMeasurer::instance(); }

    // The player's text size as a factor (1, 1.25, 1.5 ...); every canvas is laid out anew.
    void setTextScale(float scale) { pass_.setTextScale(scale); }
    float textScale() const { return pass_.textScale(); }

    // Lays out the live canvases where something changed, now.
    void layout();
    // Lays out every canvas in the scene, live or not, changed or not.
    void layoutAll();
    // Live root canvases, back to front (sortingOrder, then scene order).
    std::vector<Canvas*> visibleRootCanvases();
    // Canvas use: it became live (active in the hierarchy and enabled) or stopped being so.
    void canvasLive(Canvas& canvas, bool live);
    const LayoutPass& layoutPass() const { return pass_; }
    // Lays out and lists what to draw, once per frame; returns the list.
    const std::vector<UiDrawItem>& prepareDraw();
    // Back to front: canvases by sort order, then drawing order.
    const std::vector<UiDrawItem>& drawList() const { return drawList_; }

    // The key and pad focus, run after the pointer steps of each frame.
    void setNavigator(FocusNavigator* n) { navigator_ = n; }

    void frameInput(Engine&) override;
    void frameDraw(Engine&) override;
    void sceneUnloading(Engine&) override;
    // Lays the new scene out so creation moments read real screen positions.
    void sceneBuilt(Engine&) override { layoutAll(); }

private:
    // The live root canvases in scene order, kept while the object tree stays as it is.
    const std::vector<Canvas*>& liveRoots();

    Engine& engine_;
    Input& input_;
    EventSystem& events_;
    glm::vec2 screen_{1280.f, 720.f};
    const TextMeasurer* measurer_ = nullptr;
    FocusNavigator* navigator_ = nullptr;
    LayoutPass pass_;
    std::vector<UiDrawItem> drawList_;
    long preparedFrame_ = -1;
    std::vector<Canvas*> live_;
    std::vector<Canvas*> liveRoots_;
    std::uint64_t rootsVersion_ = 0;
    bool liveChanged_ = true;
};

// Owns the UI facilities of one engine.
class UiRuntime {
public:
    UiRuntime(Engine& engine, int screenWidth, int screenHeight);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    Input& input() { return input_; }
    EventSystem& events() { return events_; }
    UiSystem& system() { return system_; }
    FocusNavigator& focus() { return focus_; }

private:
    Engine& engine_;
    Input input_;
    EventSystem events_;
    UiSystem system_;
    FocusNavigator focus_;
};

std::unique_ptr<UiRuntime> installUi(Engine& engine, int screenWidth = 1280, int screenHeight = 720);

}  // namespace rv
