/*
 * Tints the Image on its own object by whether the cover is active, rechecking on enable and every
 * update; an unset cover counts as unlocked.
 */
#include "scenes/ui/menu_lock_shade.h"

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace rv::scenes {

void MenuLockShade::refresh() {
    Image* picture = object().getComponent<Image>();
    if (!picture) return;
    const bool locked = cover && cover->activeSelf();
    picture->color = locked ? glm::vec4(0.62f, 0.64f, 0.70f, 0.85f) : glm::vec4(1.f);
}

void MenuLockShade::describe(TypeBuilder<MenuLockShade>& b) { b.field("cover", &MenuLockShade::cover); }

}  // namespace rv::scenes
