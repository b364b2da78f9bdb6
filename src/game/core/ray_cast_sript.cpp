#include "game/core/ray_cast_sript.h"

#include "platform/scene/engine.h"

namespace rv::game {

rayCastSript* findController(Engine& engine) { return engine.findObjectOfType<rayCastSript>(); }

void rayCastSript::awake() {}
void rayCastSript::start() {}
void rayCastSript::update() {}
Routine rayCastSript::Init([[maybe_unused]] Ref<Object> House) { co_return; }
void rayCastSript::loadingTxtUpdate([[maybe_unused]] float value) {}
void rayCastSript::LoadSettings() {}
void rayCastSript::ApplySettings() {}

void rayCastSript::describe_core([[maybe_unused]] TypeBuilder<rayCastSript>& b) {}

}  // namespace rv::game
