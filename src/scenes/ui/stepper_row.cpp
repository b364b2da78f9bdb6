/*
 * Builds and updates a row of label, value and two arrows without knowing which setting it serves.
 * stepperRow creates the objects and returns pointers to them; the caller then adds its own
 * component to the row and passes both to bindStepper. From then on the component uses
 * nearestChoice to turn a value into an index and showStepper to display it.
 */
#include "scenes/ui/stepper_row.h"

#include <cstdlib>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui/ui_style.h"

namespace rv::scenes::style {

StepperParts stepperRow(Engine& engine, const std::string& name, Object& box, float width, glm::vec2 at,
                        const std::string& labelText, const std::string& valueText) {
    const glm::vec2 size{width, metric::rowHeight};
    RectTransform& row = panel(engine, name, box, {0.5f, 1.f}, at, size);
    Image& plate = row.object().addComponent<Image>();
    plate.sprite = sprite(engine, "UI/Row");
    if (plate.sprite && plate.sprite->sliced()) plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    // Label, value, then the arrows either side of the value.
    // The value box holds "100%" at the largest text size.
    const float arrow = 80.f, valueWidth = 150.f;
    // Centres measured leftwards from the row's right edge, each box touching the next: next at
    // -80, value at -195, previous at -310.
    const float nextX = -40.f - arrow / 2.f, valueX = nextX - arrow / 2.f - valueWidth / 2.f,
                previousX = valueX - valueWidth / 2.f - arrow / 2.f;
    // The label gets what is left between a 40 margin and a gap of 8 before the back arrow, which
    // is the width less 398: a row 900 wide leaves 502. The row must be wider than 398 for any
    // label to fit.
    const float labelWidth = size.x - 40.f - (-previousX + arrow / 2.f) - 8.f;
    StepperParts parts;
    parts.row = &row.object();
    // One line at every text size: a long label shrinks to its box rather than breaking in two.
    label(engine, "Label", row.object(), {0.f, 0.5f}, {40.f + labelWidth / 2.f, 4.f}, {labelWidth, size.y - 24.f},
          labelText, font::body, color::text, TextAnchor::MiddleLeft, true)
        .wrap = false;
    parts.value = &label(engine, "Value", row.object(), {1.f, 0.5f}, {valueX, 4.f}, {valueWidth, size.y - 24.f},
                         valueText, font::body, color::primaryDark, TextAnchor::MiddleCenter, true);
    parts.previous = &roundButton(engine, "Previous", row.object(), {1.f, 0.5f}, {previousX, 4.f}, {arrow, arrow},
                                  "UI/Back", nullptr, "");
    parts.next =
        &roundButton(engine, "Next", row.object(), {1.f, 0.5f}, {nextX, 4.f}, {arrow, arrow}, "UI/Back", nullptr, "");
    // Both arrows use the back picture; a negative x scale mirrors this one to point forward. Only
    // the icon is flipped, not the button.
    if (Object* icon = parts.next->object().child(0)) icon->transform().setLocalScale({-1, 1, 1});
    return parts;
}

void bindStepper(const StepperParts& parts, Component& setting, const char* previousOp, const char* nextOp) {
    parts.previous->onClick().addListener(&setting, previousOp);
    parts.next->onClick().addListener(&setting, nextOp);
}

int nearestChoice(std::span<const int> choices, int value, int from) {
    int best = from;
    // The strict comparison keeps the earlier choice on a tie: between 87 and 75, a value of 81 is
    // 6 from both and stays with 87. If nothing follows `from`, that index is returned unchecked.
    for (int i = from + 1; i < static_cast<int>(choices.size()); ++i)
        if (std::abs(choices[i] - value) < std::abs(choices[best] - value)) best = i;
    return best;
}

// With six choices, index 0 disables the back arrow and index 5 the forward one. Parts that are
// null are skipped, so a component can call this before its references are set.
void showStepper(Text* value, Button* previous, Button* next, const std::string& text, int at, int count) {
    if (value) value->text = text;
    if (previous) previous->setInteractable(at > 0);
    if (next) next->setInteractable(at < count - 1);
}

}  // namespace rv::scenes::style
