#pragma once
// A settings row that steps through a few choices: the label at the left, then the value
// between a back and a forward arrow at the right (the render scale's and the text size's rows).
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/engine.h"

namespace rv {
class Button;
class Component;
class Text;
}  // namespace rv

namespace rv::scenes::style {

struct StepperParts {
    Object* row = nullptr;
    Text* value = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
};

// The row is centred at `at` from the middle of the top of `box`, `width` wide; its arrows
// call `previousOp` and `nextOp` on `setting`, the component the caller put on `row` first.
StepperParts stepperRow(Engine& engine, const std::string& name, Object& box, float width, glm::vec2 at,
                        const std::string& labelText, const std::string& valueText);
void bindStepper(const StepperParts& parts, Component& setting, const char* previousOp, const char* nextOp);

// The index of the choice nearest `value`, looking from index `from` on (the first of equals).
int nearestChoice(std::span<const int> choices, int value, int from = 0);
// Shows `text` as the value of a row standing at choice `at` of `count`: each arrow can be pressed
// only where it leads to another choice.
void showStepper(Text* value, Button* previous, Button* next, const std::string& text, int at, int count);

}  // namespace rv::scenes::style
