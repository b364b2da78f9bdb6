/*
 * Registers the tutorial's and the rate prompt's state and operations with the type builder under
 * string names. The state lives in TutorialState, so each field is reached in two steps:
 * tutorialState on the controller, then the member. The operations are bound straight to the
 * controller's methods, and their strings must be kept when a method is renamed.
 */
#include "game/core/ray_cast_sript.h"
#include "game/ui/tutorial_state.h"

namespace rv::game {

// The tutorial and the rate prompt: fields by name, operations by name.
void rayCastSript::describeTutorial(TypeBuilder<rayCastSript>& b) {
    b.field("ratePanel", &rayCastSript::tutorialState, &TutorialState::ratePanel);
    b.field("tutorialPanel", &rayCastSript::tutorialState, &TutorialState::tutorialPanel);
    b.field("skip_Tutorial", &rayCastSript::tutorialState, &TutorialState::skip_Tutorial);
    b.field("taskPointer", &rayCastSript::tutorialState, &TutorialState::taskPointer);
    b.field("isFirstTutorialShown", &rayCastSript::tutorialState, &TutorialState::isFirstTutorialShown);
    b.field("isJoystickTutorialDone", &rayCastSript::tutorialState, &TutorialState::isJoystickTutorialDone);
    b.field("isTutorialCompleted", &rayCastSript::tutorialState, &TutorialState::isTutorialCompleted);
    b.field("rateAskedThisRun", &rayCastSript::tutorialState, &TutorialState::rateAskedThisRun);
    b.field("isTutorialLoaded", &rayCastSript::tutorialState, &TutorialState::isTutorialLoaded);
    b.field("isPointerShown", &rayCastSript::tutorialState, &TutorialState::isPointerShown);
    b.op("FirstTutorialCompleted", &rayCastSript::FirstTutorialCompleted);
    b.op("Tutorial", &rayCastSript::Tutorial);
    b.op("play", &rayCastSript::play);
    b.op("TutorialSkipped", &rayCastSript::TutorialSkipped);
    b.op("SecondTutorialCompleted", &rayCastSript::SecondTutorialCompleted);
    b.op("TaskViewTutorial", &rayCastSript::TaskViewTutorial);
    b.op("Tutorials", &rayCastSript::Tutorials);
    // Acts on the event system's selected object; with no tick under it, the call only logs a
    // warning and the preference stays as it was.
    b.op("DontShowAgain", &rayCastSript::DontShowAgain);
    b.op("OpanRatePanel", &rayCastSript::OpanRatePanel);
    b.op("RateNotNow", &rayCastSript::RateNotNow);
    // OpanRatePanel's tween gives this string as its "oncomplete", so the two must stay equal for
    // the stars to pop in.
    b.op("Stars", &rayCastSript::Stars);
    b.op("HideRatePanel", &rayCastSript::HideRatePanel);
    // Named in the same way by HideRatePanel's tween.
    b.op("HideStars", &rayCastSript::HideStars);
    b.op("YesGoingForRate", &rayCastSript::YesGoingForRate);
}

}  // namespace rv::game
