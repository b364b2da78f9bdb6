/*
 * Runs the work effects of the scene from one update: mop, plaster, bags, then the drying of what
 * is in the shared drying_ list. Nothing advances in a frame without play parts, drying included.
 * The counting methods look at live objects rather than stored totals, so things destroyed
 * elsewhere drop out of the counts.
 */
#include "game/feel/work_effects.h"

#include <algorithm>

#include "game/core/play_parts.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"

namespace rv::game {

WorkEffects* workEffects(const PlayParts& c) { return c.engine().findObjectOfType<WorkEffects>(); }

std::optional<PlayParts> WorkEffects::controller() { return findPlayParts(engine()); }

std::shared_ptr<Material> WorkEffects::effectMaterial(const char* name, const char* texture) {
    auto m = Material::make(name, glm::vec4(1.f), RenderMode::Transparent);
    // Without Resources the material stays plain white with no texture.
    if (auto* res = engine().find<Resources>()) m->setMainTexture(res->texture(texture));
    return m;
}

void WorkEffects::update() {
    const auto c = controller();
    if (!c) return;
    const float dt = engine().time().deltaTime();
    updateMop(*c, dt);
    updatePlaster(*c, dt);
    updateBags(*c, dt);
    updateDrying(dt);
}

// Wet film and fresh plaster fade out as they dry, then go.
void WorkEffects::updateDrying(float dt) {
    for (Drying& d : drying_) {
        Object* o = d.object.get();
        // The object may already be gone; its entry is left for the erase below.
        if (!o) continue;
        d.left -= dt;
        // The alpha follows the square of the time left: a film of alpha 0.8 with 2 of its 4
        // seconds left shows at 0.8 x 0.25 = 0.2.
        const float k = std::clamp(d.left / d.seconds, 0.f, 1.f);
        if (auto* r = o->getComponent<MeshRenderer>()) r->material()->color.a = d.alpha * k * k;
        if (d.left <= 0.f) engine().destroy(*o);
    }
    // Entries are erased only after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(drying_, [](const Drying& d) { return !d.object || d.left <= 0.f; });
}

// The live sheen counts as one. Drying ones are told from plaster by object name alone, so
// renaming them changes this count and dryingCoats.
int WorkEffects::wetSpots() const {
    int n = sheen_ ? 1 : 0;
    for (const Drying& d : drying_)
        if (d.object && d.object->name() == "WetSheen") ++n;
    return n;
}

int WorkEffects::dryingCoats() const {
    int n = 0;
    for (const Drying& d : drying_)
        if (d.object && d.object->name() == "FreshPlaster") ++n;
    return n;
}

int WorkEffects::bagsInFlight() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return !!f.bag; }));
}

// pileCount_ can outlast the pile object, so the count is reported only while the pile exists.
int WorkEffects::bagsOnPile() const { return pile_ ? pileCount_ : 0; }

void WorkEffects::describe(TypeBuilder<WorkEffects>& b) {
    using F = std::function<FieldValue(const WorkEffects&)>;
    b.field("scrubbing", F([](const WorkEffects& e) { return FieldValue(e.scrubbing()); }));
    b.field("wetSpots", F([](const WorkEffects& e) { return FieldValue(e.wetSpots()); }));
    b.field("bagsInFlight", F([](const WorkEffects& e) { return FieldValue(e.bagsInFlight()); }));
    b.field("bagsOnPile", F([](const WorkEffects& e) { return FieldValue(e.bagsOnPile()); }));
    b.field("plastering", F([](const WorkEffects& e) { return FieldValue(e.plastering()); }));
    b.field("dryingCoats", F([](const WorkEffects& e) { return FieldValue(e.dryingCoats()); }));
}

}  // namespace rv::game
