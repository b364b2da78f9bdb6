/*
 * Stamps the real time a card comes up, on enable or when its scale leaves zero, and answers press
 * queries by comparing that stamp with the caller's `now`, which must be on the same clock.
 */
#include "platform/ui/press_guard.h"

#include <functional>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace rv {

bool PressGuard::grown() const {
    const glm::vec3 s = object().transform().lossyScale();
    return s.x != 0.f && s.y != 0.f;
}

void PressGuard::onEnable() {
    wasGrown_ = grown();
    if (wasGrown_) shownAt_ = engine().time().realtimeSinceStartup();
}

// Shrinking to zero clears the flag, so growing again restarts the quiet time.
void PressGuard::update() {
    const bool now = grown();
    if (now && !wasGrown_) shownAt_ = engine().time().realtimeSinceStartup();
    wasGrown_ = now;
}

bool PressGuard::drops(Object* hit, double now) {
    // A guard past its quiet time doesn't end the walk; one further up can still drop the press.
    for (Object* o = hit; o; o = o->parent())
        if (auto* g = o->getComponent<PressGuard>(); g && g->isActiveAndEnabled()) {
            // A card grown this frame, before its first update, counts as just shown.
            if (!g->wasGrown_ && g->grown()) return true;
            if (g->quiet(now)) return true;
        }
    return false;
}

// Going through drops() skips disabled guards and catches cards grown since their last update.
bool PressGuard::anyComingUp(const Engine& engine, double now) {
    for (PressGuard* g : engine.findObjectsOfType<PressGuard>())
        if (drops(&g->object(), now)) return true;
    return false;
}

void PressGuard::describe(TypeBuilder<PressGuard>& b) {
    b.field("shownAt", std::function<FieldValue(const PressGuard&)>(
                           [](const PressGuard& g) { return FieldValue(static_cast<float>(g.shownAt())); }));
}

}  // namespace rv
