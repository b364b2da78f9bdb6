#pragma once
// The settings row for the text size: 100 %, 125 % or 150 % of every text the player reads.
// The row shows what is stored under "TextScale", its arrows step through the sizes, and a
// choice is stored and applied to every text at once; the start of each scene applies the
// stored size before anything is laid out.
#include <string>

#include <glm/vec2.hpp>

#include "game/core/pref_keys.h"
#include "platform/scene/component.h"

namespace rv {
class Button;
class Text;
}  // namespace rv

namespace rv::scenes {

inline constexpr const char* kTextScaleKey = game::pref::kTextScale;

class TextScaleSetting : public ComponentT<TextScaleSetting> {
public:
    static constexpr int kChoices[] = {100, 125, 150};
    static constexpr int kChoiceCount = static_cast<int>(sizeof kChoices / sizeof kChoices[0]);

    Ref<Text> value;
    Ref<Button> previous, next;

    void onEnable() override { refresh(); }

    // The operations the arrows call.
    void PreviousTextScale();
    void NextTextScale();
    // Stores and applies a size in percent (the nearest of the choices).
    void SetTextScale(int percent);

    // The choice a stored value shows as: the nearest one (100 % for nothing stored).
    static int choiceOf(int stored);
    // The stored size in percent, one of the choices.
    static int storedPercent(const Engine& engine);
    // Puts the stored size on the UI.
    static void apply(Engine& engine);

    static void describe(TypeBuilder<TextScaleSetting>& b);

private:
    void step(int by);
    void refresh();
};

// The row itself, centred at `at` from the middle of the top of `box`, `width` wide.
void buildTextScaleRow(Engine& engine, Object& box, float width, glm::vec2 at);

}  // namespace rv::scenes
