#pragma once
// Shorthands for building UI in code (scene builders, tests).
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"

namespace rv::ui {

// A root canvas object: Canvas, CanvasScaler (the 1920 x 1080 layout, expanded) and its RectTransform.
Object& createCanvas(Engine& engine, std::string name, int sortingOrder = 0, Object* parent = nullptr);

// A UI object under parent with a RectTransform placed by anchors; returns the rect.
RectTransform& createRect(Engine& engine, std::string name, Object& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 anchoredPosition, glm::vec2 sizeDelta, bool active = true);

// A rect of a fixed size whose centre sits at anchoredPosition from the anchor point (a
// fraction of the parent's rect).
RectTransform& createBox(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 anchoredPosition,
                         glm::vec2 size, bool active = true);

}  // namespace rv::ui
