/*
 * Drives the UI through the engine's frame and owns the objects it needs. canvasLive keeps the set
 * of live canvases, liveRoots turns it into a cached list of roots in scene order, and layout,
 * drawing and canvas sorting all start from that list. UiRuntime connects input, events, focus and
 * this system and registers them with the engine until it is destroyed.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace rv {

UiSystem::UiSystem(Engine& engine, Input& input, EventSystem& events)
    : engine_(engine), input_(input), events_(events) {}

void UiSystem::setScreenSize(int width, int height) {
    screen_ = glm::vec2(static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1));
}

void UiSystem::layout() {
    // A copy: laying out may add a missing root rect, and so change the tree.
    const std::vector<Canvas*> roots = liveRoots();
    for (Canvas* c : roots) pass_.layoutCanvas(*c, screen_, textMeasurer());
}

void UiSystem::layoutAll() { pass_.run(engine_, screen_, textMeasurer()); }

void UiSystem::canvasLive(Canvas& canvas, bool live) {
    // Reporting the same state twice neither adds a second entry nor removes anything, though it
    // still forces the root list to be rebuilt.
    auto it = std::find(live_.begin(), live_.end(), &canvas);
    if (live && it == live_.end()) live_.push_back(&canvas);
    if (!live && it != live_.end()) {
        live_.erase(it);
        pass_.forget(&canvas);
    }
    liveChanged_ = true;
}

const std::vector<Canvas*>& UiSystem::liveRoots() {
    const std::uint64_t version = engine_.structureVersion();
    // The cached list holds only while the tree's version and the live set are both unchanged.
    if (!liveChanged_ && version == rootsVersion_) return liveRoots_;
    liveChanged_ = false;
    rootsVersion_ = version;
    // Scene order: the sibling indices from the root down, compared as words.
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : live_) {
        if (!c->isRootCanvas()) continue;
        std::vector<int> path;
        // A canvas at [0, 2] sorts before one at [0, 2, 1], and that before [0, 3], so parents
        // precede their descendants.
        for (const Object* o = &c->object(); o; o = o->parent()) path.push_back(o->siblingIndex());
        std::reverse(path.begin(), path.end());
        keyed.emplace_back(std::move(path), c);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    liveRoots_.clear();
    for (auto& k : keyed) liveRoots_.push_back(k.second);
    return liveRoots_;
}

std::vector<Canvas*> UiSystem::visibleRootCanvases() {
    std::vector<Canvas*> out = liveRoots();
    // Sorts a copy, leaving the cache in scene order; the stable sort keeps that order between
    // equal sortingOrder values.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

const std::vector<UiDrawItem>& UiSystem::prepareDraw() {
    const long frame = engine_.time().frameCount();
    // Later calls in one frame return the same list, even if the UI changed in between.
    if (frame == preparedFrame_) return drawList_;
    preparedFrame_ = frame;
    layout();
    drawList_.clear();
    for (Canvas* c : visibleRootCanvases())
        forEachVisibleGraphic(*c, [&](Graphic& g, RectTransform& rt, const Rect* clip) {
            drawList_.push_back({&g, &rt, c, clip != nullptr, clip ? *clip : Rect{}});
        });
    return drawList_;
}

void UiSystem::frameInput(Engine&) {
    layout();
    input_.beginFrame();
    events_.process(input_.pointerActions());
    if (navigator_) navigator_->frame(engine_.time().realtimeSinceStartup());
}

// The draw list is made when the renderer asks for it; without one, laying out is enough.
void UiSystem::frameDraw(Engine&) { layout(); }

void UiSystem::sceneUnloading(Engine&) {
    events_.reset();
    drawList_.clear();
    // Makes the next prepareDraw build a fresh list even if the frame number has not moved on; the
    // old entries were raw pointers into the scene.
    preparedFrame_ = -1;
    pass_.forgetAll();
}

UiRuntime::UiRuntime(Engine& engine, int w, int h)
    : engine_(engine), events_(engine), system_(engine, input_, events_), focus_(engine, input_, events_, system_) {
    system_.setScreenSize(w, h);
    system_.setNavigator(&focus_);
    engine.provide<FocusNavigator>(&focus_);
    engine.provide<Input>(&input_);
    engine.provide<EventSystem>(&events_);
    engine.provide<UiSystem>(&system_);
    engine.addSystem(&system_);
}

UiRuntime::~UiRuntime() {
    engine_.removeSystem(&system_);
    // Each facility is withdrawn only if it is still this object's own, so a replacement
    // registered later stays.
    if (engine_.find<Input>() == &input_) engine_.provide<Input>(nullptr);
    if (engine_.find<EventSystem>() == &events_) engine_.provide<EventSystem>(nullptr);
    if (engine_.find<UiSystem>() == &system_) engine_.provide<UiSystem>(nullptr);
    if (engine_.find<FocusNavigator>() == &focus_) engine_.provide<FocusNavigator>(nullptr);
}

std::unique_ptr<UiRuntime> installUi(Engine& engine, int w, int h) { return std::make_unique<UiRuntime>(engine, w, h); }

}  // namespace rv
