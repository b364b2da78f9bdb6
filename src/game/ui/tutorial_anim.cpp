#include "game/ui/tutorial_anim.h"

namespace rv::game {

void TutorialAnim::onEnable() {}
void TutorialAnim::describe(TypeBuilder<TutorialAnim>& b) { b.field("gestureSprites", &TutorialAnim::gestureSprites); }

void EyeBlinking::start() {}
void EyeBlinking::Blinking() {}
void EyeBlinking::describe(TypeBuilder<EyeBlinking>& b) {
    b.op("Blinking", &EyeBlinking::Blinking).field("canBlink", &EyeBlinking::canBlink);
}

}  // namespace rv::game
