#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::FirstTutorialCompleted() {}
void rayCastSript::Tutorial() {}
void rayCastSript::play() {}
void rayCastSript::TutorialSkipped() {}
void rayCastSript::SecondTutorialCompleted() {}
void rayCastSript::TaskViewTutorial() {}
void rayCastSript::Tutorials() {}
void rayCastSript::DontShowAgain() {}
Routine rayCastSript::Tutorial_BG() { co_return; }

void rayCastSript::describe_tutorial([[maybe_unused]] TypeBuilder<rayCastSript>& b) {}

}  // namespace rv::game
