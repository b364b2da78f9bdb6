#pragma once
// On the close button of a window's wiping view: the button belongs to the house's copy of the
// window, the controller it closes the view through does not, so the press finds it.
#include "platform/scene/component.h"

namespace rv::game {

class WipeViewCloser : public ComponentT<WipeViewCloser> {
public:
    void Close();

    static void describe(TypeBuilder<WipeViewCloser>& b);
};

}  // namespace rv::game
