#pragma once
// Routes pointer steps to UI objects (a facility: engine.find<EventSystem>()).
//
// A press goes to the topmost pointer-hit target under the pointer: canvases by sort order,
// then drawing order (later siblings on top); only graphics with raycastTarget on active
// objects under enabled canvases, and inside any RectMask above them. From the object hit, each
// event goes to the nearest handler up the parents (see pointer_event.h):
// - down: to the nearest down handler, which takes the press (or, when there is none, to the
//   nearest click handler as the press object); up goes to the press object wherever the
//   pointer is released; click follows when it is released over that same object.
// - a drag begins once the pointer has moved dragThreshold pixels from the press; begin drag,
//   drag and end drag go to the nearest drag handler found at the press. When that is not the
//   press object (a button in a scroll view), the press object gets its up at once and no click.
// - scroll goes to the nearest scroll handler under the mouse.
// A press on an interactable button or toggle makes it the selected object; a press anywhere
// else (also on nothing) clears the selection.
// A press that lands on a card whose PressGuard is still quiet is dropped whole: nothing gets
// its down, up, click or drag (scripted clicks on a named object are not presses and pass).
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_event.h"

namespace rv {

class Engine;

class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Pixels a pointer must travel from its press before a drag begins (10 at the classic
    // engines' reference density; scale it for dense phone screens).
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float px) { dragThreshold_ = px; }

    Object* selectedObject() const { return selected_.get(); }
    void setSelectedObject(Object* o);

    // Runs the pointer steps of this frame in order.
    void process(const std::vector<PointerAction>& actions);

    // The topmost pointer-hit target at a screen point, or null.
    Object* raycast(glm::vec2 screenPoint) const;
    // Every hit at the point, topmost first.
    std::vector<Object*> raycastAll(glm::vec2 screenPoint) const;

    // A player's press and release on target at the centre of its rect, without hit testing:
    // selection, down, up and click go where they would for a real tap (scenario `press`).
    void simulateClick(Object& target);

    bool isPointerOverUi(int pointerId) const;
    bool isPointerPressed(int pointerId) const;
    // The object a pointer is pressing, or null.
    Object* pressedObject(int pointerId) const;
    // Forgets every pointer without sending events (the scene is going).
    void reset();

    // The nearest object from `from` up through its parents with an active, enabled component
    // implementing H.
    template <class H>
    static Object* findHandler(Object* from);

private:
    struct PointerState {
        glm::vec2 position{0.f}, delta{0.f}, pressPosition{0.f};
        bool pressed = false, dragging = false, eligibleForClick = false;
        Ref<Object> press, rawPress, drag;
        std::vector<Ref<Object>> hovered;  // the hit object and its parents
    };
    PointerEvent makeEvent(const PointerState& ps, int id, Object* hit) const;
    void down(PointerState& ps, int id, glm::vec2 p, Object* hit);
    // A press held without an object: its moves and release reach nothing.
    void drop(PointerState& ps, int id, glm::vec2 p);
    void move(PointerState& ps, int id, glm::vec2 p, Object* hit);
    void up(PointerState& ps, int id, glm::vec2 p, Object* hit);
    void cancel(PointerState& ps, int id);
    void scroll(int id, glm::vec2 p, glm::vec2 steps);
    void updateHover(PointerState& ps, int id, Object* hit);
    template <class H, class F>
    bool execute(Object* target, const char* moment, F&& call);

    Engine& engine_;
    float dragThreshold_ = 10.f;
    Ref<Object> selected_;
    std::map<int, PointerState> pointers_;
};

template <class H>
Object* EventSystem::findHandler(Object* from) {
    for (Object* o = from; o; o = o->parent())
        for (int i = 0, n = o->componentCount(); i < n; ++i) {
            Component* c = o->component(i);
            if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
        }
    return nullptr;
}

}  // namespace rv
