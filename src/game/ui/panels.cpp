#include "game/core/ray_cast_sript.h"

namespace rv::game {

void rayCastSript::openPanel([[maybe_unused]] Ref<Object> _panel, [[maybe_unused]] bool canAnimate) {}
void rayCastSript::closePanel([[maybe_unused]] Ref<Object> _panel, [[maybe_unused]] const std::vector<Ref<Object>>& objects) {}
void rayCastSript::pauseResumeButton() {}
void rayCastSript::settingsBtn() {}
void rayCastSript::tabBtn() {}
void rayCastSript::btn_taskList() {}
void rayCastSript::Exit() {}
void rayCastSript::YesButton() {}
void rayCastSript::NoButton() {}
void rayCastSript::mainMenuButton() {}
void rayCastSript::ContinueButton() {}
void rayCastSript::Reset() {}
void rayCastSript::Restart() {}
void rayCastSript::RestrtPnlDelay() {}
void rayCastSript::EscapeResponse() {}
void rayCastSript::Toggle_Sound() {}
void rayCastSript::Toggle_Music() {}
void rayCastSript::Toggle_Heptic() {}
void rayCastSript::ClickSound() {}
void rayCastSript::Heptic() {}
void rayCastSript::showToast([[maybe_unused]] const std::string& text, [[maybe_unused]] float time) {}
void rayCastSript::HideToast() {}
Routine rayCastSript::PopUpMsg([[maybe_unused]] Ref<Text> textObj) { co_return; }
std::vector<Ref<Object>> rayCastSript::playHud() const { return {}; }

void rayCastSript::describe_panels([[maybe_unused]] TypeBuilder<rayCastSript>& b) {}

}  // namespace rv::game
