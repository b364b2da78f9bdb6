#pragma once
// What the play controller keeps of the work under way: the window wiping, the mop's cleaning,
// the trowel's move, the furniture turn and the activities' sounds.
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace rv {
class Object;
class AudioSource;
class MeshRenderer;
}  // namespace rv

namespace rv::game {

struct ActivityState {
    Ref<Object> canvas;  // the play screen's canvas object
    float ScratchCard_percent = 0.f;
    bool stop = false;
    Ref<Object> dirt_Cleaning_PS;  // first child carries the cleaning particles
    Ref<MeshRenderer> targetRenderer;
    float right_Rot = 0.f;
    bool isRotating = false;
    bool isRotRight = false;
    Ref<AudioSource> TrashAudio, OpenDoorAudio, CloseDoorAudio;

    // The cleaning routine under way (a patch's fade or a window's finish; 0 when none).
    // Leaving a house ends it.
    RoutineId cleaningRoutine_ = 0;
    // The window whose wiping view is open (null when none).
    Ref<Object> wipedWindow_;
    // Where the trowel's move stands: 0 at rest, 1 flying to a bucket, 2 swinging to the wall
    // trowelWall_, 3 stroking a wall already counted.
    int trowelMove_ = 0;
    Ref<Object> trowelWall_;
};

}  // namespace rv::game
