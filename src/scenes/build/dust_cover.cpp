/*
 * Switches all dust layers of one cover on or off together, skipping references that yield no
 * object.
 */
#include "scenes/build/dust_cover.h"

#include "platform/scene/object.h"

namespace rv::scenes {

void DustCover::show(bool on) {
    for (const Ref<Object>& layer : layers)
        if (Object* o = layer.get()) o->setActive(on);
}

void DustCover::describe(TypeBuilder<DustCover>& b) { b.field("layers", &DustCover::layers); }

}  // namespace rv::scenes
