/*
 * Loads the scene with index 1 after a delay of 0.2, set going by start through invoke.
 */
#include "game/ui/home_scene.h"

#include "platform/scene/engine.h"

namespace rv::game {

void HomeScene::start() { invoke(opName<&HomeScene::LoadScene>(), 0.2f); }

void HomeScene::LoadScene() { engine().loadScene(1); }

void HomeScene::describe(TypeBuilder<HomeScene>& b) { b.op("LoadScene", &HomeScene::LoadScene); }

}  // namespace rv::game
