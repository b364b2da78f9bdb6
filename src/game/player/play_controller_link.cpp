/*
 * Locates the main camera and the component that listens to the look field. The search tries the
 * camera's controller slot first and falls back to walking the scene, so a listener placed
 * elsewhere is still found.
 */
#include "game/player/play_controller_link.h"

#include "game/core/tags.h"
#include "game/player/rig_layout.h"
#include "platform/render/camera.h"

namespace rv::game {
namespace {

Component* listenerOn(const Object& o) {
    for (int i = 0, n = o.componentCount(); i < n; ++i) {
        Component* c = o.component(i);
        if (c && c->isActiveAndEnabled() && asLookFieldListener(c)) return c;
    }
    return nullptr;
}

}  // namespace

Camera* findMainCamera(const Engine& engine) {
    if (Camera* c = Camera::main(engine)) return c;
    // No render world (bare tests): look for the camera ourselves, as the render world would.
    Camera* first = nullptr;
    // A tagged camera wins even when an untagged one comes earlier in the list.
    for (Camera* c : engine.findObjectsOfType<Camera>()) {
        if (c->object().compareTag(tags::kMainCamera)) return c;
        if (!first) first = c;
    }
    return first;
}

Component* findLookFieldListener(const Engine& engine) {
    Component* found = nullptr;
    // Once a listener is found each further call returns false at once, so a later one cannot
    // replace it.
    engine.visit([&](Object& o) {
        if (found || !o.activeInHierarchy()) return false;
        found = listenerOn(o);
        return !found;
    });
    return found;
}

Component* lookFieldListenerOnCamera(const Engine& engine) {
    if (Camera* cam = findMainCamera(engine))
        if (Object* slot = cam->object().child(rig_layout::kControllerSlot); slot && slot->activeInHierarchy())
            if (Component* c = listenerOn(*slot)) return c;
    return findLookFieldListener(engine);
}

}  // namespace rv::game
