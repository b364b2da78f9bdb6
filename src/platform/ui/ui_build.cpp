/*
 * Builds UI objects from code: each helper creates the object, adds its components and places its
 * rect, and a box is just a rect whose two anchors coincide.
 */
#include "platform/ui/ui_build.h"

#include "platform/ui/canvas.h"

namespace rv::ui {

Object& createCanvas(Engine& engine, std::string name, int sortingOrder, Object* parent) {
    Object& o = engine.createObject(std::move(name), parent);
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    o.addComponent<CanvasScaler>();
    return o;
}

RectTransform& createRect(Engine& engine, std::string name, Object& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 anchoredPosition, glm::vec2 sizeDelta, bool active) {
    Object& o = engine.createObject(std::move(name), &parent, active);
    RectTransform& rt = o.addComponent<RectTransform>();
    rt.setAnchors(anchorMin, anchorMax);
    rt.setSizeDelta(sizeDelta);
    rt.setAnchoredPosition(anchoredPosition);
    return rt;
}

RectTransform& createBox(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 anchoredPosition,
                         glm::vec2 size, bool active) {
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole
    // size: a 200 x 50 box stays 200 x 50 under a parent of another size.
    return createRect(engine, std::move(name), parent, anchor, anchor, anchoredPosition, size, active);
}

}  // namespace rv::ui
