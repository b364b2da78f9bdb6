/*
 * Publishes the controller's look and tool state to the type builder under string names. Values
 * kept in LookState are bound as a pair, the lookState accessor and the member, while is_Casting
 * is bound straight from the controller. States that a method works out are given as functions
 * returning a value, and operations are bound as member functions.
 */
#include "game/core/look_state.h"
#include "game/core/ray_cast_sript.h"

namespace rv::game {

// The look ray, its prompts, the walker and the tools: fields by name, operations by name.
void rayCastSript::describeLook(TypeBuilder<rayCastSript>& b) {
    // start() records these two from the walker's body; FPS_Pos is separate and is renewed by
    // RaycasterPoint.
    b.field("OrgPosChar", &rayCastSript::lookState, &LookState::OrgPosChar);
    b.field("fps_Rot", &rayCastSript::lookState, &LookState::fps_Rot);
    b.field("FPS_Pos", &rayCastSript::lookState, &LookState::FPS_Pos);
    b.field("is_Casting", &rayCastSript::is_Casting);
    // The mask is 0 until start() builds it from the Objects and Bucket layers.
    b.field("layerMask", &rayCastSript::lookState, &LookState::layerMask);
    b.field("RayCastingDistance", &rayCastSript::lookState, &LookState::RayCastingDistance);
    // A pending tap: DetectObjects drops it when the ray meets nothing or an object whose tag it
    // does not handle.
    b.field("click", &rayCastSript::lookState, &LookState::click);
    b.field("prevDetecet", &rayCastSript::lookState, &LookState::prevDetecet);
    b.field("IsCleaning", &rayCastSript::lookState, &LookState::IsCleaning);
    b.field("text", &rayCastSript::lookState, &LookState::text);
    b.field("actionCall_textPanel", &rayCastSript::lookState, &LookState::actionCall_textPanel);
    b.field("ImgForHint", &rayCastSript::lookState, &LookState::ImgForHint);
    b.field("hands", &rayCastSript::lookState, &LookState::hands);
    b.field("mop", &rayCastSript::lookState, &LookState::mop);
    b.field("p_trowler", &rayCastSript::lookState, &LookState::p_trowler);
    b.field("hand_btn", &rayCastSript::lookState, &LookState::hand_btn);
    b.field("mop_btn", &rayCastSript::lookState, &LookState::mop_btn);
    b.field("trowler_btn", &rayCastSript::lookState, &LookState::trowler_btn);
    b.field("Bucket_btn", &rayCastSript::lookState, &LookState::Bucket_btn);
    b.field("_p1", &rayCastSript::lookState, &LookState::_p1);
    // The tools' local rest poses, taken in start(). leaveHouse puts the tools back on them, so a
    // changed value moves where a tool comes to rest.
    b.field("MopPos", &rayCastSript::lookState, &LookState::MopPos);
    b.field("PlstPos", &rayCastSript::lookState, &LookState::PlstPos);
    b.field("PlstRot", &rayCastSript::lookState, &LookState::PlstRot);
    b.field("p_trowler_OnTool", &rayCastSript::lookState, &LookState::p_trowler_OnTool);
    b.field("plaster_onTrowler", &rayCastSript::lookState, &LookState::plaster_onTrowler);
    b.field("toolsPanel", &rayCastSript::lookState, &LookState::toolsPanel);
    // These getters ask the controller on each read, so there is no stored copy to keep in step.
    b.field("isHandActive", std::function<FieldValue(const rayCastSript&)>(
                                [](const rayCastSript& c) { return FieldValue(c.isHandActive()); }));
    b.field("isMopActive", std::function<FieldValue(const rayCastSript&)>(
                               [](const rayCastSript& c) { return FieldValue(c.isMopActive()); }));
    b.field("isTrowlerActive", std::function<FieldValue(const rayCastSript&)>(
                                   [](const rayCastSript& c) { return FieldValue(c.isTrowlerActive()); }));
    // This flag lives in the panel state, not in LookState; ActionIndicator_Toggle flips and
    // stores it.
    b.field("actionIndication", std::function<FieldValue(const rayCastSript&)>(
                                    [](const rayCastSript& c) { return FieldValue(c.actionIndication()); }));
    // Run this before ResetPlayerPosition, which moves the body to the saved FPS_Pos; until
    // something sets it, that is the origin.
    b.op("RaycasterPoint", &rayCastSript::RaycasterPoint);
    b.op("ActionIndicator_Toggle", &rayCastSript::ActionIndicator_Toggle);
    b.op("setHandActive", &rayCastSript::setHandActive);
    b.op("setMopActive", &rayCastSript::setMopActive);
    b.op("setTrowlerActive", &rayCastSript::setTrowlerActive);
    b.op("ResetPlayerPosition", &rayCastSript::ResetPlayerPosition);
    b.op("ToggleName", &rayCastSript::ToggleName);
    b.op("deactivateOthers", &rayCastSript::deactivateOthers);
    b.op("setClick", &rayCastSript::setClick);
}

}  // namespace rv::game
