#pragma once
// Calls operations by name on a press and on its release: the turn buttons of the furniture
// move turn while they are held, which a click listener cannot express.
#include <string>

#include "platform/core/value.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace rv::scenes {

class PointerRelay : public ComponentT<PointerRelay>, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<Component> target;
    std::string downOperation;
    Value downArgument;
    std::string upOperation;
    Value upArgument;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    // The same calls without a pointer (scenarios, tests).
    void Press();
    void Release();

    static void describe(TypeBuilder<PointerRelay>& b);
};

}  // namespace rv::scenes
