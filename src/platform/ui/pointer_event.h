#pragma once
// Pointer events of the event system and the handler interfaces components implement to get
// them. A component derives from the interfaces it wants next to its component base, e.g.
//     class Field : public ComponentT<Field>, public PointerDownHandler, public PointerUpHandler
// An event goes to the nearest object, from the one hit upward through its parents, that has an
// active and enabled component with the matching interface; every such component on that
// object gets it. Enter and exit go to each object the pointer comes into or leaves.
#include <glm/vec2.hpp>

#include "platform/scene/fwd.h"
#include "platform/ui/fwd.h"

namespace rv {

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    int pointerId = -1;  // the mouse is -1, fingers are 0, 1, ...
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.f};       // screen pixels, origin bottom left
    glm::vec2 delta{0.f};          // movement since the pointer's previous event
    glm::vec2 pressPosition{0.f};  // where the press went down
    glm::vec2 scrollDelta{0.f};    // scroll events: wheel steps
    bool dragging = false;
    Object* hitObject = nullptr;    // the topmost hit under the pointer (may be null)
    Object* pressObject = nullptr;  // the object that took the press
    Object* dragObject = nullptr;   // the object that takes the drag
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};
// Goes to the object that took the press, wherever the pointer is released.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};
// After the up, when the pointer is released over the object that took the press.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};
// At the press, to the object that would take a drag.
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(const PointerEvent& e) = 0;
};
// Once the pointer has moved the drag threshold away from the press.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& e) = 0;
};

}  // namespace rv
