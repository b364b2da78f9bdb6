#pragma once
// A text that shows what another text shows: a second place for the coin balance, which the
// controller writes only into its two balance texts.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Text;
}

namespace rv::scenes {

class MenuTextMirror : public ComponentT<MenuTextMirror> {
public:
    Ref<Text> source;

    void onEnable() override { copy(); }
    void update() override { copy(); }

    static void describe(TypeBuilder<MenuTextMirror>& b);

private:
    void copy();
};

}  // namespace rv::scenes
