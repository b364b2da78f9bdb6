/*
 * Gives UI tests a ready scene and short helpers that feed pointer input to it. SetUp builds the
 * scene and runs one frame. A test then adds boxes, pushes input and ticks the engine. Boxes made
 * with a recorder write what they receive into the shared events list, in order of arrival.
 */
#pragma once
// A headless engine with the UI installed and one canvas on a 1920 x 1080 screen, plus a
// recorder of pointer events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_system.h"

namespace rv::testing {

class Recorder : public ComponentT<Recorder>,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // With no log the component still takes part in event handling but writes nothing down.
    explicit Recorder(std::vector<std::string>* log = nullptr) : log_(log) {}
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onBeginDrag(const PointerEvent&) override { note("begin"); }
    // The cast cuts the fraction off toward zero, so a delta of (2.9, -0.5) on box "a" is logged
    // as "drag 2,0 a".
    void onDrag(const PointerEvent& e) override {
        note("drag " + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)));
    }
    void onEndDrag(const PointerEvent&) override { note("end"); }

private:
    void note(const std::string& what) {
        if (log_) log_->push_back(what + " " + name());
    }
    std::vector<std::string>* log_;
};

struct UiFixture : ::testing::Test {
    Engine engine;
    // Declared after engine, so it is destroyed before it.
    std::unique_ptr<UiRuntime> ui;
    Object* canvas = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        engine.log().setEcho(false);
        ui = installUi(engine, 1920, 1080);
        canvas = &ui::createCanvas(engine, "Canvas");
        frame();
    }
    Input& input() { return ui->input(); }
    EventSystem& eventSystem() { return ui->events(); }
    void frame() { engine.tick(1.f / 60); }

    // A box with a hit-taking image; with a recorder when asked.
    RectTransform& box(const std::string& name, Object& parent, glm::vec2 center, glm::vec2 size, bool record = true) {
        RectTransform& rt = ui::createBox(engine, name, parent, {0.f, 0.f}, center, size);
        rt.object().addComponent<Image>();
        if (record) rt.object().addComponent<Recorder>(&events);
        return rt;
    }
    // press, release and moveTo push input without ticking, so the test must call frame() itself.
    // Several can be pushed before one frame.
    void press(glm::vec2 p) { input().push(InputEvent::mouseDown(p)); }
    void release(glm::vec2 p) { input().push(InputEvent::mouseUp(p)); }
    void moveTo(glm::vec2 p) { input().push(InputEvent::mouseMove(p)); }
    // Both events are pushed before the single tick, so the press and release fall in the same
    // frame.
    void tap(glm::vec2 p) {
        press(p);
        release(p);
        frame();
    }
};

}  // namespace rv::testing
