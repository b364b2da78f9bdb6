/*
 * Turns pointer actions into calls on the handler components of UI objects. For each action,
 * process finds what lies under the pointer where the step needs it and runs the matching step,
 * which calls the components through execute. The steps share one PointerState per pointer id,
 * holding the press, drag and hover objects between actions. A press must be recorded by down or
 * drop before move can start a drag or up can end it, and both up and cancel leave the state ready
 * for the next press. The selection is shared by all pointers.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/press_guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tree.h"

namespace rv {

// Calls each active, enabled component of the target that implements H, not just the first. A null
// target is allowed, so callers can pass a Ref's object unchecked. The component count is read
// anew each round because a handler may change the list. The result says that a handler was found,
// not how its call went.
template <class H, class F>
bool EventSystem::execute(Object* target, const char* moment, F&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    bool any = false;
    for (int i = 0; i < target->componentCount(); ++i) {
        Component* c = target->component(i);
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            any = true;
            engine_.guarded(c, moment, [&] { call(*h); });
        }
    }
    return any;
}

void EventSystem::setSelectedObject(Object* o) {
    Object* old = selected_.get();
    if (old == o) return;
    // Stored before the refreshes, so a selectable that asks for selectedObject() during its
    // refresh gets the new one.
    selected_ = o;
    for (Object* x : {old, o})
        if (x)
            for (auto* s : x->getComponents<Selectable>()) s->refreshState();
}

std::vector<Object*> EventSystem::raycastAll(glm::vec2 p) const {
    std::vector<Object*> hits;  // back to front
    for (Canvas* c : visibleRootCanvases(engine_)) {
        forEachVisibleGraphic(*c, [&](Graphic& g, RectTransform&, const Rect* clip) {
            if (!g.raycastTarget) return;
            if (clip && !clip->contains(p)) return;
            if (!g.hitsScreenPoint(p)) return;
            // Graphics of one object that are visited in a row count as a single hit.
            if (hits.empty() || hits.back() != &g.object()) hits.push_back(&g.object());
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Object* EventSystem::raycast(glm::vec2 p) const {
    auto hits = raycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

// A snapshot of the state: later changes to ps don't reach it, so the steps build a new event
// after changing what handlers should see. A finger reports the left button too.
PointerEvent EventSystem::makeEvent(const PointerState& ps, int id, Object* hit) const {
    PointerEvent e;
    e.pointerId = id;
    e.button = PointerButton::Left;
    e.position = ps.position;
    e.delta = ps.delta;
    e.pressPosition = ps.pressPosition;
    e.dragging = ps.dragging;
    e.hitObject = hit;
    e.pressObject = ps.press.get();
    e.dragObject = ps.drag.get();
    return e;
}

// Compares the chain from the hit object up to its root with the one stored last time. Going from
// button A to button B in the same panel, A gets an exit and B an enter, while the panel is in
// both chains and gets neither.
void EventSystem::updateHover(PointerState& ps, int id, Object* hit) {
    std::vector<Object*> now;
    for (Object* o = hit; o; o = o->parent()) now.push_back(o);
    std::vector<Object*> before;
    for (auto& r : ps.hovered)
        if (Object* o = r.get()) before.push_back(o);
    if (now == before) return;
    auto contains = [](const std::vector<Object*>& v, Object* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    ps.hovered.clear();
    for (Object* o : now) ps.hovered.emplace_back(o);
    const PointerEvent e = makeEvent(ps, id, hit);
    for (Object* o : before)
        if (!contains(now, o)) execute<PointerExitHandler>(o, "pointer exit", [&](auto& h) { h.onPointerExit(e); });
    for (Object* o : now)
        if (!contains(before, o))
            execute<PointerEnterHandler>(o, "pointer enter", [&](auto& h) { h.onPointerEnter(e); });
}

void EventSystem::down(PointerState& ps, int id, glm::vec2 p, Object* hit) {
    // A second press without a release in between ends the first one, with its up and end drag but
    // no click.
    if (ps.pressed) cancel(ps, id);
    ps.delta = glm::vec2(0.f);
    ps.position = ps.pressPosition = p;
    ps.pressed = true;
    ps.dragging = false;
    ps.eligibleForClick = true;
    updateHover(ps, id, hit);

    // A press away from the selected object clears the selection; a selectable taking the
    // press selects itself.
    if (findHandler<Selectable>(hit) != selectedObject()) setSelectedObject(nullptr);

    Object* press = findHandler<PointerDownHandler>(hit);
    ps.press = press;
    ps.rawPress = hit;
    ps.drag = findHandler<DragHandler>(hit);
    const PointerEvent e = makeEvent(ps, id, hit);
    if (press) execute<PointerDownHandler>(press, "pointer down", [&](auto& h) { h.onPointerDown(e); });
    else ps.press = findHandler<PointerClickHandler>(hit);
    if (Object* d = ps.drag.get()) {
        // Built again because the press object may have been set to the click handler after the
        // first event was made.
        const PointerEvent de = makeEvent(ps, id, hit);
        execute<InitializePotentialDragHandler>(d, "initialize drag",
                                                [&](auto& h) { h.onInitializePotentialDrag(de); });
    }
}

void EventSystem::drop(PointerState& ps, int id, glm::vec2 p) {
    if (ps.pressed) cancel(ps, id);
    ps.delta = glm::vec2(0.f);
    ps.position = ps.pressPosition = p;
    // Counts as pressed with no objects, so move stops before any drag and up finds nobody to
    // call. The selection stays as it was, and later moves still update the hover.
    ps.pressed = true;
    ps.dragging = ps.eligibleForClick = false;
    ps.press = ps.rawPress = ps.drag = nullptr;
}

void EventSystem::move(PointerState& ps, int id, glm::vec2 p, Object* hit) {
    ps.delta = p - ps.position;
    ps.position = p;
    updateHover(ps, id, hit);
    Object* drag = ps.drag.get();
    if (!ps.pressed || !drag) return;
    if (!ps.dragging) {
        const glm::vec2 d = p - ps.pressPosition;
        // Squared lengths spare the root. With a threshold of 10, a way of (6, 7) gives 85 against
        // 100 and waits; (6, 8) gives 100 and starts the drag.
        if (d.x * d.x + d.y * d.y < dragThreshold_ * dragThreshold_) return;
        ps.dragging = true;
        const PointerEvent be = makeEvent(ps, id, hit);
        execute<BeginDragHandler>(drag, "begin drag", [&](auto& h) { h.onBeginDrag(be); });
        // Clearing the press here keeps up from sending a second pointer up or a click. When one
        // object takes both press and drag, it stays eligible for a click even after dragging.
        if (Object* press = ps.press.get(); press != drag) {
            const PointerEvent ue = makeEvent(ps, id, hit);
            execute<PointerUpHandler>(press, "pointer up", [&](auto& h) { h.onPointerUp(ue); });
            ps.eligibleForClick = false;
            ps.press = nullptr;
            ps.rawPress = nullptr;
        }
    }
    const PointerEvent e = makeEvent(ps, id, hit);
    execute<DragHandler>(ps.drag.get(), "drag", [&](auto& h) { h.onDrag(e); });
}

void EventSystem::up(PointerState& ps, int id, glm::vec2 p, Object* hit) {
    if (!ps.pressed) {
        move(ps, id, p, hit);
        return;
    }
    // Catches up with a release at a new place: a press at x 100 released at x 140 without a move
    // between still gets its begin drag and drag before the end drag.
    if (p != ps.position) move(ps, id, p, hit);
    const PointerEvent e = makeEvent(ps, id, hit);
    Object* press = ps.press.get();
    execute<PointerUpHandler>(press, "pointer up", [&](auto& h) { h.onPointerUp(e); });
    // The handler is looked up from the release hit, so letting go over a button's child label
    // still clicks the button.
    if (press && ps.eligibleForClick && press == findHandler<PointerClickHandler>(hit))
        execute<PointerClickHandler>(press, "pointer click", [&](auto& h) { h.onPointerClick(e); });
    if (Object* drag = ps.drag.get(); drag && ps.dragging)
        execute<EndDragHandler>(drag, "end drag", [&](auto& h) { h.onEndDrag(e); });
    ps.pressed = ps.dragging = ps.eligibleForClick = false;
    ps.press = ps.rawPress = ps.drag = nullptr;
    if (id != Input::kMousePointerId) updateHover(ps, id, nullptr);  // the finger is gone
}

void EventSystem::cancel(PointerState& ps, int id) {
    if (ps.pressed) {
        const PointerEvent e = makeEvent(ps, id, nullptr);
        execute<PointerUpHandler>(ps.press.get(), "pointer up", [&](auto& h) { h.onPointerUp(e); });
        if (Object* drag = ps.drag.get(); drag && ps.dragging)
            execute<EndDragHandler>(drag, "end drag", [&](auto& h) { h.onEndDrag(e); });
    }
    ps.pressed = ps.dragging = ps.eligibleForClick = false;
    ps.press = ps.rawPress = ps.drag = nullptr;
    if (id != Input::kMousePointerId) updateHover(ps, id, nullptr);
}

void EventSystem::scroll(int id, glm::vec2 p, glm::vec2 steps) {
    Object* hit = raycast(p);
    Object* target = findHandler<ScrollHandler>(hit);
    if (!target) return;
    // Only the event takes the scroll position; the pointer's stored position stays, so the next
    // move's delta is unaffected.
    PointerEvent e = makeEvent(pointers_[id], id, hit);
    e.position = p;
    e.scrollDelta = steps;
    execute<ScrollHandler>(target, "scroll", [&](auto& h) { h.onScroll(e); });
}

void EventSystem::process(const std::vector<PointerAction>& actions) {
    for (const PointerAction& a : actions) {
        PointerState& ps = pointers_[a.pointerId];
        switch (a.kind) {
            case PointerActionKind::Down: {
                // Looked up for each action in turn, since handlers of the previous one may have
                // changed what is on screen.
                Object* hit = raycast(a.position);
                if (PressGuard::drops(hit, engine_.time().realtimeSinceStartup())) drop(ps, a.pointerId, a.position);
                else down(ps, a.pointerId, a.position, hit);
                break;
            }
            case PointerActionKind::Move: move(ps, a.pointerId, a.position, raycast(a.position)); break;
            case PointerActionKind::Up: up(ps, a.pointerId, a.position, raycast(a.position)); break;
            case PointerActionKind::Cancel: cancel(ps, a.pointerId); break;
            case PointerActionKind::Scroll: scroll(a.pointerId, a.position, a.scroll); break;
        }
    }
}

void EventSystem::simulateClick(Object& target) {
    glm::vec2 p(target.transform().position());
    if (auto* rt = target.getComponent<RectTransform>()) p = rt->screenRect().center();
    // A state of its own keeps the real mouse's press and hover untouched; only the selection is
    // shared.
    PointerState ps;
    ps.position = p;
    down(ps, Input::kMousePointerId, p, &target);
    up(ps, Input::kMousePointerId, p, &target);
    // For the mouse id, up keeps the hover, so the exits are sent here.
    updateHover(ps, Input::kMousePointerId, nullptr);
}

bool EventSystem::isPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The front entry is the hit object itself, as updateHover stores the chain from the hit
    // upwards.
    return it != pointers_.end() && !it->second.hovered.empty() && it->second.hovered.front();
}

bool EventSystem::isPointerPressed(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressed;
}

Object* EventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.get();
}

void EventSystem::reset() {
    for (auto& [id, ps] : pointers_) {
        ps.pressed = ps.dragging = ps.eligibleForClick = false;
        ps.press = ps.rawPress = ps.drag = nullptr;
        ps.hovered.clear();
    }
    // Set directly, not through setSelectedObject, so no selectable is refreshed.
    selected_ = nullptr;
}

}  // namespace rv
