#pragma once
// A bought plaster bucket. It drops in front of the player; once it touches the floor the
// look ray and the tool bar wait while one-finger drags slide the bucket about, and a tap
// fixes it where it stands. Anything that takes the play screen away meanwhile (a panel, the
// menu, the loading screen) sets it down where it is, so the player comes back to plain play.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class rayCastSript;

class BucketScript : public ComponentT<BucketScript> {
public:
    Ref<Object> camTransform;  // the main camera's object
    Ref<rayCastSript> rayCaster;
    bool Detected = false;  // on the floor and waiting to be placed
    bool SetDown = false;   // placed once: it never waits to be placed again

    void start() override;
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const Collision& c) override;

    // Ends the wait where the bucket stands (out of a doorway) and keeps its spot for the visit;
    // `inPlay` gives the look ray and the tool bar back (a panel over the play screen does that
    // when it closes).
    void setDown(bool inPlay);

    static void describe(TypeBuilder<BucketScript>& b);

private:
    void Move();

    bool fallInterrupted_ = false;  // the play screen went away while it fell
};

// The bucket of the current house that waits to be placed, if any.
BucketScript* placingBucket(rayCastSript& c);

}  // namespace rv::game
