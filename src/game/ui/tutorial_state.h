#pragma once
// What the play controller keeps of the tutorial and the rate prompt.
#include "platform/core/ref.h"

namespace rv {
class Object;
}

namespace rv::game {

struct TutorialState {
    Ref<Object> tutorialPanel, skip_Tutorial, taskPointer;
    bool isFirstTutorialShown = false;
    bool isJoystickTutorialDone = false;
    bool isTutorialCompleted = false;
    bool isTutorialLoaded = false;
    bool isPointerShown = false;

    Ref<Object> ratePanel;
    // The rate prompt asks a player who knows the game: only once the tutorial is over, at
    // most once in a run of the scene, never after rating, and never after "Not now" twice
    // (the preference "RateNotNow" counts those presses).
    bool rateAskedThisRun = false;
};

}  // namespace rv::game
