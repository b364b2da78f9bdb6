#include "platform/ui/ui_system.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace rv {

UiSystem::UiSystem(Engine& engine, Input& input, EventSystem& events) : engine_(engine), input_(input), events_(events) {}

void UiSystem::setScreenSize(int width, int height) {
    screen_ = glm::vec2(static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1));
}

void UiSystem::layout() {
    pass_.run(engine_, screen_, textMeasurer());
}

const std::vector<UiDrawItem>& UiSystem::prepareDraw() {
    const long frame = engine_.time().frameCount();
    if (frame == preparedFrame_) return drawList_;
    preparedFrame_ = frame;
    layout();
    drawList_.clear();
    for (Canvas* c : visibleRootCanvases(engine_))
        forEachVisibleGraphic(*c, [&](Graphic& g, RectTransform& rt, const Rect* clip) {
            drawList_.push_back({&g, &rt, c, clip != nullptr, clip ? *clip : Rect{}});
        });
    return drawList_;
}

void UiSystem::frameInput(Engine&) {
    layout();
    input_.beginFrame();
    events_.process(input_.pointerActions());
}

void UiSystem::frameDraw(Engine&) { prepareDraw(); }

void UiSystem::sceneUnloading(Engine&) {
    events_.reset();
    drawList_.clear();
    preparedFrame_ = -1;
}

UiRuntime::UiRuntime(Engine& engine, int w, int h) : engine_(engine), events_(engine), system_(engine, input_, events_) {
    system_.setScreenSize(w, h);
    engine.provide<Input>(&input_);
    engine.provide<EventSystem>(&events_);
    engine.provide<UiSystem>(&system_);
    engine.addSystem(&system_);
}

UiRuntime::~UiRuntime() {
    engine_.removeSystem(&system_);
    if (engine_.find<Input>() == &input_) engine_.provide<Input>(nullptr);
    if (engine_.find<EventSystem>() == &events_) engine_.provide<EventSystem>(nullptr);
    if (engine_.find<UiSystem>() == &system_) engine_.provide<UiSystem>(nullptr);
}

std::unique_ptr<UiRuntime> installUi(Engine& engine, int w, int h) { return std::make_unique<UiRuntime>(engine, w, h); }

}  // namespace rv
