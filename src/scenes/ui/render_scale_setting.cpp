/*
 * Keeps one stored percentage, the settings row and the renderer in step. Both arrow operations go
 * through step to SetRenderScale, which writes and saves the value, hands it to the renderer and
 * then calls refresh. step and refresh read the value back from the preferences, not from a
 * member, so the write has to come before the redraw.
 */
#include "scenes/ui/render_scale_setting.h"

#include <algorithm>
#include <cmath>

#include "game/core/play_parts.h"
#include "game/text/texts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/build/house_builder.h"
#include "scenes/ui/stepper_row.h"

namespace rv::scenes {

std::string RenderScaleSetting::label(int percent) {
    return percent <= 0 ? game::tx("settings.auto") : game::txf("common.percent", percent);
}

// The search starts at index 1 so that a low percentage can't turn into Auto: a stored 20 is
// nearer to 0 than to 50, yet gives index 5 (50).
int RenderScaleSetting::choiceOf(int stored) {
    // Auto is the first choice; any other stored value is the nearest of the percentages.
    return stored <= 0 ? 0 : style::nearestChoice(kChoices, stored, 1);
}

int RenderScaleSetting::stored() const {
    const auto* prefs = engine().find<PrefsStore>();
    return prefs ? prefs->getInt(kRenderScaleKey, 0) : 0;
}

void RenderScaleSetting::PreviousRenderScale() { step(-1); }
void RenderScaleSetting::NextRenderScale() { step(1); }

// A value between two choices moves on from the nearest one: a stored 80 counts as 75, so next
// gives 62 and previous gives 87. At either end the clamp sets the same choice again.
void RenderScaleSetting::step(int by) {
    const int at = std::clamp(choiceOf(stored()) + by, 0, kChoiceCount - 1);
    SetRenderScale(kChoices[at]);
}

void RenderScaleSetting::SetRenderScale(int percent) {
    // Limited to the range but not snapped to a choice: 80 stays 80, 30 becomes 50, and zero or
    // less becomes 0 for Auto.
    const int v = percent <= 0 ? 0 : std::clamp(percent, 50, 100);
    PrefsStore& prefs = engine().get<PrefsStore>();
    prefs.setInt(kRenderScaleKey, v);
    prefs.save();
    if (auto* render = engine().find<RenderSystem>()) applyRenderScale(render->world(), v);
    if (auto c = game::findPlayParts(engine())) c->ClickSound();
    refresh();
}

void RenderScaleSetting::refresh() {
    const int v = stored();
    const int at = choiceOf(v);
    // The text shows the stored percentage itself, held to 50 to 100, while the arrows follow the
    // nearest choice.
    style::showStepper(value.get(), previous.get(), next.get(), label(v <= 0 ? 0 : std::clamp(v, 50, 100)), at,
                       kChoiceCount);
}

void RenderScaleSetting::describe(TypeBuilder<RenderScaleSetting>& b) {
    b.op("PreviousRenderScale", &RenderScaleSetting::PreviousRenderScale);
    b.op("NextRenderScale", &RenderScaleSetting::NextRenderScale);
    b.op("SetRenderScale", &RenderScaleSetting::SetRenderScale);
    b.field("value", &RenderScaleSetting::value);
    // The picture's scale as the renderer has it now, in percent, and whether it picks it itself.
    b.field("renderScale", std::function<FieldValue(const RenderScaleSetting&)>([](const RenderScaleSetting& s) {
                const RenderWorld* w = RenderWorld::of(s.engine());
                // Rounded, since a plain cast would cut a float just under 87 down to 86; 0 means
                // there is no render world.
                return FieldValue(w ? static_cast<int>(std::lround(w->settings().renderScale * 100.f)) : 0);
            }));
    b.field("autoRenderScale", std::function<FieldValue(const RenderScaleSetting&)>([](const RenderScaleSetting& s) {
                const RenderWorld* w = RenderWorld::of(s.engine());
                return FieldValue(w && w->settings().autoRenderScale);
            }));
}

void buildRenderScaleRow(Engine& engine, Object& box, float width, glm::vec2 at) {
    const style::StepperParts parts = style::stepperRow(engine, "RenderScaleRow", box, width, at,
                                                        game::tx("settings.render_scale"), game::tx("settings.auto"));
    auto& setting = parts.row->addComponent<RenderScaleSetting>();
    // The listeners find the operations by name, so these strings must match the ones registered
    // in describe.
    style::bindStepper(parts, setting, "PreviousRenderScale", "NextRenderScale");
    setting.value = parts.value;
    setting.previous = parts.previous;
    setting.next = parts.next;
}

}  // namespace rv::scenes
