#pragma once
// What the look ray tells a thing it sees: a piece of furniture then shows its prompt and
// takes the tap at its next physics step. The look ray needs only this, not the furniture code.
#include "platform/scene/component.h"

namespace rv::game {

struct LookDetectedListener {
    virtual ~LookDetectedListener() = default;
    // The look ray saw the thing in this frame.
    virtual void setDetected() = 0;
};

// The listener interface of a component; null for null or a component without one.
inline LookDetectedListener* asLookDetectedListener(Component* c) { return dynamic_cast<LookDetectedListener*>(c); }

}  // namespace rv::game
