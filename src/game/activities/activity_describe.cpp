/*
 * Registers the activities' part of rayCastSript with a TypeBuilder, so that its state and actions
 * can be found by a text name. A field entry pairs a name with the activityState accessor and a
 * member of ActivityState, so the value stays in that struct and is reached through the
 * controller. An operation entry pairs a name with a member function of rayCastSript itself.
 * Nothing is called or changed here beyond the builder.
 */
#include "game/activities/activity_state.h"
#include "game/core/ray_cast_sript.h"

namespace rv::game {

// Trash, mopping, windows, plastering, furniture and doors: fields by name, operations by name.
void rayCastSript::describeActivities(TypeBuilder<rayCastSript>& b) {
    b.field("canvas", &rayCastSript::activityState, &ActivityState::canvas);
    b.field("ScratchCard_percent", &rayCastSript::activityState, &ActivityState::ScratchCard_percent);
    b.field("stop", &rayCastSript::activityState, &ActivityState::stop);
    b.field("dirt_Cleaning_PS", &rayCastSript::activityState, &ActivityState::dirt_Cleaning_PS);
    b.field("targetRenderer", &rayCastSript::activityState, &ActivityState::targetRenderer);
    b.field("right_Rot", &rayCastSript::activityState, &ActivityState::right_Rot);
    b.field("isRotating", &rayCastSript::activityState, &ActivityState::isRotating);
    b.field("isRotRight", &rayCastSript::activityState, &ActivityState::isRotRight);
    b.field("TrashAudio", &rayCastSript::activityState, &ActivityState::TrashAudio);
    b.field("OpenDoorAudio", &rayCastSript::activityState, &ActivityState::OpenDoorAudio);
    b.field("CloseDoorAudio", &rayCastSript::activityState, &ActivityState::CloseDoorAudio);
    // Of the struct's members with a trailing underscore this alone gets a name here;
    // cleaningRoutine_, trowelMove_ and trowelWall_ get none.
    b.field("wipedWindow_", &rayCastSript::activityState, &ActivityState::wipedWindow_);
    // The quoted name is separate from the C++ identifier: renaming a method leaves the string as
    // it was, and whatever looks the operation up by text depends on the string.
    b.op("MoveBack", &rayCastSript::MoveBack);
    b.op("MoveDown", &rayCastSript::MoveDown);
    b.op("MoveToOrg", &rayCastSript::MoveToOrg);
    b.op("getBucket", &rayCastSript::getBucket);
    b.op("BuyBucket", &rayCastSript::BuyBucket);
    b.op("HidePaintCoinsPopup", &rayCastSript::HidePaintCoinsPopup);
    b.op("RemoveTexture", &rayCastSript::RemoveTexture);
    b.op("Rotation", &rayCastSript::Rotation);
    b.op("RotateCompleted", &rayCastSript::RotateCompleted);
    b.op("RevertObject", &rayCastSript::RevertObject);
    b.op("ThrowTrash", &rayCastSript::ThrowTrash);
    b.op("DestroyTrash", &rayCastSript::DestroyTrash);
    b.op("CleanDirt", &rayCastSript::CleanDirt);
    b.op("CleanWindowDirt", &rayCastSript::CleanWindowDirt);
    b.op("CloseWipeView", &rayCastSript::CloseWipeView);
    b.op("Func_getPlaster", &rayCastSript::Func_getPlaster);
    b.op("Func_applyPlaster", &rayCastSript::Func_applyPlaster);
    b.op("MoveUp", &rayCastSript::MoveUp);
    b.op("Plasted", &rayCastSript::Plasted);
    b.op("RotateRight", &rayCastSript::RotateRight);
    b.op("OpenDoor", &rayCastSript::OpenDoor);
}

}  // namespace rv::game
