#pragma once
// A bought plaster bucket. It drops in front of the player; once it touches the floor the
// look ray and the tool bar wait while one-finger drags slide the bucket about, and a tap
// fixes it where it stands.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class rayCastSript;

class BucketScript : public ComponentT<BucketScript> {
public:
    Ref<Object> camTransform;  // the main camera's object
    Ref<rayCastSript> rayCaster;
    bool Detected = false;  // on the floor and waiting to be placed

    void start() override;
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const Collision& c) override;

    static void describe(TypeBuilder<BucketScript>& b);

private:
    void Move();
};

}  // namespace rv::game
