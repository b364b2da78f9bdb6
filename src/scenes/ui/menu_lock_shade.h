#pragma once
// Greys a shop item's picture while the item's lock cover is up, so locked looks read as
// locked at a glance; the shop's logic only shows and hides the cover.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::scenes {

class MenuLockShade : public ComponentT<MenuLockShade> {
public:
    Ref<Object> cover;

    void onEnable() override { refresh(); }
    void update() override { refresh(); }

    static void describe(TypeBuilder<MenuLockShade>& b);

private:
    void refresh();
};

}  // namespace rv::scenes
