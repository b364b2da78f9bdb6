#pragma once
// The dust a work item leaves on the furniture round it: the layers show while the item is in
// the house and go with it, so mopping a patch clears the tops near it as well.
#include <vector>

#include "platform/scene/component.h"

namespace rv {
class Object;
}

namespace rv::scenes {

class DustCover : public ComponentT<DustCover> {
public:
    std::vector<Ref<Object>> layers;  // dust objects on furniture tops, inactive when built

    void onEnable() override { show(true); }
    void onDisable() override { show(false); }

    static void describe(TypeBuilder<DustCover>& b);

private:
    void show(bool on);
};

}  // namespace rv::scenes
