/*
 * Stores the text size, puts it on the UI system and shows it in a settings row. The arrows go
 * through step to SetTextScale, which saves the size before calling apply and refresh, because
 * both read it back through storedPercent. apply needs only the engine, so the stored size can be
 * set without a row.
 */
#include "scenes/ui/text_scale_setting.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/core/play_parts.h"
#include "game/text/texts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "scenes/ui/stepper_row.h"

namespace rv::scenes {

// Halfway cases fall between whole numbers: 112 gives 100, and 113 gives 125.
int TextScaleSetting::choiceOf(int stored) { return style::nearestChoice(kChoices, stored); }

int TextScaleSetting::storedPercent(const Engine& engine) {
    const auto* prefs = engine.find<PrefsStore>();
    // Going through the choices means callers get 100, 125 or 150 whatever number is stored, and
    // 100 when there is no preferences store.
    return kChoices[choiceOf(prefs ? prefs->getInt(kTextScaleKey, 100) : 100)];
}

void TextScaleSetting::apply(Engine& engine) {
    // The UI takes a factor, not a percentage: 125 becomes 1.25.
    if (auto* ui = engine.find<UiSystem>()) ui->setTextScale(static_cast<float>(storedPercent(engine)) / 100.f);
}

void TextScaleSetting::PreviousTextScale() { step(-1); }
void TextScaleSetting::NextTextScale() { step(1); }

void TextScaleSetting::step(int by) {
    // The clamp keeps the ends in place: next at 150 sets 150 again.
    const int at = std::clamp(choiceOf(storedPercent(engine())) + by, 0, kChoiceCount - 1);
    SetTextScale(kChoices[at]);
}

void TextScaleSetting::SetTextScale(int percent) {
    PrefsStore& prefs = engine().get<PrefsStore>();
    // Snapped before it is stored, so a request for 140 is saved as 150, the size that will be
    // applied and shown.
    prefs.setInt(kTextScaleKey, kChoices[choiceOf(percent)]);
    prefs.save();
    apply(engine());
    if (auto c = game::findPlayParts(engine())) c->ClickSound();
    refresh();
}

void TextScaleSetting::refresh() {
    const int percent = storedPercent(engine());
    // The percentage is already one of the choices here, so the index matches the text exactly.
    const int at = choiceOf(percent);
    style::showStepper(value.get(), previous.get(), next.get(), game::txf("common.percent", percent), at, kChoiceCount);
}

void TextScaleSetting::describe(TypeBuilder<TextScaleSetting>& b) {
    b.op("PreviousTextScale", &TextScaleSetting::PreviousTextScale);
    b.op("NextTextScale", &TextScaleSetting::NextTextScale);
    b.op("SetTextScale", &TextScaleSetting::SetTextScale);
    b.field("value", &TextScaleSetting::value);
    // The scale the UI lays texts out at now, in percent.
    b.field("textScale", std::function<FieldValue(const TextScaleSetting&)>([](const TextScaleSetting& s) {
                const auto* ui = s.engine().find<UiSystem>();
                // Rounded so that a float slightly under a whole percentage doesn't read one
                // lower; 0 means there is no UI system.
                return FieldValue(ui ? static_cast<int>(std::lround(ui->textScale() * 100.f)) : 0);
            }));
}

void buildTextScaleRow(Engine& engine, Object& box, float width, glm::vec2 at) {
    const style::StepperParts parts = style::stepperRow(
        engine, "TextScaleRow", box, width, at, game::tx("settings.text_size"), game::txf("common.percent", 100));
    // The row is created reading 100%; refresh, which onEnable calls, replaces that with the
    // stored size through the references set below.
    auto& setting = parts.row->addComponent<TextScaleSetting>();
    style::bindStepper(parts, setting, "PreviousTextScale", "NextTextScale");
    setting.value = parts.value;
    setting.previous = parts.previous;
    setting.next = parts.next;
}

}  // namespace rv::scenes
