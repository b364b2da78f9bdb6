#include "game/ui/tutorial_anim.h"

#include "game/ui/tutorial_layout.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"

namespace rv::game {

// The routine stops by itself when the object is deactivated; activation starts it afresh.
void TutorialAnim::onEnable() {
    if (!gestureSprites.empty()) startRoutine(flipFrames());
}

Routine TutorialAnim::flipFrames() {
    // By index: the list may be changed between frames.
    for (size_t i = 0; !gestureSprites.empty(); i = (i + 1) % gestureSprites.size()) {
        if (i >= gestureSprites.size()) i = 0;
        if (Image* image = object().getComponent<Image>()) image->sprite = gestureSprites[i];
        co_await wait::seconds(kFrameTime);
    }
}

void TutorialAnim::describe(TypeBuilder<TutorialAnim>& b) { b.field("gestureSprites", &TutorialAnim::gestureSprites); }

void EyeBlinking::start() {
    const float every = engine().random().range(3.f, 5.f);
    invokeRepeating(opName<&EyeBlinking::Blinking>(), kFirstBlink, every);
}

void EyeBlinking::Blinking() {
    if (canBlink) startRoutine(blink());
}

Routine EyeBlinking::blink() {
    setEyesOpen(false);
    co_await wait::seconds(kBlinkTime);
    setEyesOpen(true);
}

// Hiding the eyes mid-blink stops the blink; they must not come back shut.
void EyeBlinking::onDisable() {
    canBlink = false;
    setEyesOpen(true);
}

void EyeBlinking::setEyesOpen(bool open) {
    if (Object* o = object().child(tutorial_layout::kEyesOpen)) o->setActive(open);
    if (Object* c = object().child(tutorial_layout::kEyesClosed)) c->setActive(!open);
}

void EyeBlinking::describe(TypeBuilder<EyeBlinking>& b) {
    b.op("Blinking", &EyeBlinking::Blinking).field("canBlink", &EyeBlinking::canBlink);
}

}  // namespace rv::game
