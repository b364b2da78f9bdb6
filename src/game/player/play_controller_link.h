#pragma once
// What the walker and the look field need from the play controller, and how they find it.
// The controller implements LookFieldListener; it sits on the main camera's first child.
// With no controller in the scene (tests, the start scene) every call is skipped.
#include "platform/scene/engine.h"

namespace rv {
class Camera;
}

namespace rv::game {

struct LookFieldListener {
    virtual ~LookFieldListener() = default;
    // The controller's `click` flag: a tap on the look field waits to be used.
    virtual void setClick(bool on) = 0;
    // The tutorial's look step is done (the first real drag on the look field).
    virtual void FirstTutorialCompleted() = 0;
};

// The scene's main camera: the render world's, else the first camera tagged "MainCamera",
// else the first camera. Null when there is none.
Camera* findMainCamera(const Engine& engine);

// The first active and enabled component in the scene that implements LookFieldListener.
Component* findLookFieldListener(const Engine& engine);

// The listener on the main camera's first child, else the first one in the scene.
Component* lookFieldListenerOnCamera(const Engine& engine);

// The listener interface of a component found above; null for null.
inline LookFieldListener* asLookFieldListener(Component* c) { return dynamic_cast<LookFieldListener*>(c); }

}  // namespace rv::game
