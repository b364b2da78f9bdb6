#pragma once
// The settings row for the render scale: "Auto" (the renderer picks the scale from the frame
// times it measures) or a share of the screen's pixels the 3D picture is drawn at. The row
// shows what is stored under "RenderScale", its arrows step through the choices, and a choice
// is stored and applied to the picture at once.
#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace rv {
class Button;
class Text;
}  // namespace rv

namespace rv::scenes {

class RenderScaleSetting : public ComponentT<RenderScaleSetting> {
public:
    // In the order the arrows walk them; 0 is Auto.
    static constexpr int kChoices[] = {0, 100, 87, 75, 62, 50};
    static constexpr int kChoiceCount = static_cast<int>(sizeof kChoices / sizeof kChoices[0]);

    Ref<Text> value;
    Ref<Button> previous, next;

    void onEnable() override { refresh(); }

    // The operations the arrows call.
    void PreviousRenderScale();
    void NextRenderScale();
    // Stores and applies a stored value (0 for Auto, else 50 to 100).
    void SetRenderScale(int percent);

    // "Auto" or "75%".
    static std::string label(int percent);
    // The choice a stored value shows as: the nearest one.
    static int choiceOf(int stored);

    static void describe(TypeBuilder<RenderScaleSetting>& b);

private:
    int stored() const;
    void step(int by);
    void refresh();
};

// The row itself, centred at `at` from the middle of the top of `box`, `width` wide.
void buildRenderScaleRow(Engine& engine, Object& box, float width, glm::vec2 at);

}  // namespace rv::scenes
