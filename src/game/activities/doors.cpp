// Doors open and close on a tap with any tool: the handle goes down, the door swings to 90
// degrees (or back to 0) and the handle comes up as the swing ends.
#include "game/activities/activity_state.h"
#include "game/activities/activity_steps.h"
#include "game/activities/house_layout.h"
#include "game/core/look_state.h"
#include "game/core/tool_bar_layout.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/colliders.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"

namespace rv::game {
namespace {

constexpr float kHandleTime = 0.1f;
constexpr float kHandleDown = 45.f;
constexpr float kOpenAngle = 90.f;
constexpr float kOpenTime = 0.5f;
constexpr float kCloseTime = 0.25f;

}  // namespace

void rayCastSript::OpenDoor(Ref<Object> door) {
    Object& d = *door;
    const bool closed = CheckDoor(d.name());
    activity::setPrompt(*this, closed ? tx("prompt.open_door") : tx("prompt.close_door"));
    OnOffHintImg(false, tool_bar_layout::kHintHands);
    if (!lookState().click || activity::uiHasSelection(engine())) return;
    lookState().click = false;

    Object* handle = d.child(house_layout::kDoorHandle);
    const float hx = handle ? handle->transform().localEulerAngles().x : 0.f;
    const float swing = closed ? kOpenTime : kCloseTime;
    if (AudioSource* a = (closed ? activityState().OpenDoorAudio : activityState().CloseDoorAudio).get();
        a && panelState().Sound)
        a->play();
    // The player may pass while the door swings; ToggleName makes it solid again.
    if (auto* box = d.getComponent<BoxCollider>()) box->setTrigger(true);
    if (handle)
        tween::rotateTo(*handle, tween::args("rotation", glm::vec3(hx, 0.f, kHandleDown), "time", kHandleTime,
                                             "islocal", true, "easetype", "linear"));
    tween::rotateTo(d, tween::args("y", closed ? kOpenAngle : 0.f, "time", swing, "islocal", true, "easetype", "linear",
                                   "oncomplete", opName<&rayCastSript::ToggleName>(), "oncompletetarget", object(),
                                   "oncompleteparams", door));
    if (handle)
        tween::rotateTo(*handle, tween::args("rotation", glm::vec3(hx, 0.f, 0.f), "time", kHandleTime, "islocal", true,
                                             "easetype", "linear", "delay", swing));
}

bool rayCastSript::CheckDoor(const std::string& name) const { return !name.empty() && name.back() == '0'; }

}  // namespace rv::game
