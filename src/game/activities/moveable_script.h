#pragma once
// A movable piece of furniture, and the copy the player slides about while moving it.
//
// With the hands held, a tap on a piece hides it and puts a copy in its place. The copy is
// green while its spot is free and red while it overlaps a trigger volume (another piece, a
// door's volume, the player's volume); one-finger drags slide it, the turn buttons turn it,
// a tap on a green copy sets the piece down there, a tap on a red one only says so.
//
// At rest a piece's box colliders are triggers, so copies may overlap it and be told apart;
// they turn solid while the player or a bucket touches the piece, so neither passes through.
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "game/activities/look_detected.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Material;
class Collider;
}  // namespace rv

namespace rv::game {

class rayCastSript;

class moveableScript : public ComponentT<moveableScript>, public LookDetectedListener {
public:
    // The signal colours; the placing tap compares the copy's colour with them (red, green and
    // blue exactly: the copy shows them see-through, at kCopyAlpha).
    static constexpr glm::vec4 kFree{0.f, 1.f, 0.f, 1.f};
    static constexpr glm::vec4 kOccupied{1.f, 0.f, 0.f, 1.f};
    static constexpr float kCopyAlpha = 0.55f;
    static bool showsSignal(const Material* m, const glm::vec4& signal);

    bool detected = false;               // the look ray saw the piece since its last physics step
    bool isObjCollided = false;          // holds a copy still; cleared when the player's contact ends
    std::shared_ptr<Material> material;  // copy only: the first material, the free/occupied signal
    Ref<rayCastSript> rayCaster;
    Ref<Object> camTransform;  // the main camera's object
    Ref<Object> cloneObj;      // on a piece: its copy
    Ref<Object> originalObj;   // on a copy: its piece

    bool IsClone() const { return is_clone; }
    void setDetected() override { detected = true; }

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& c) override;
    void onCollisionStay(const Collision& c) override;
    void onCollisionExit(const Collision& c) override;
    void onDisable() override;

    // The first material of the object's mesh renderer (its own, else the first among its
    // children) takes the colour, see-through; then every other material of the object and
    // its children follows, so the whole copy shows it. Used on copies by pieces and door
    // volumes.
    static void tint(Object& o, const glm::vec4& colour);
    // The copy's moveableScript behind a collider, or null when it is not a copy.
    static moveableScript* copyBehind(const Collider& other);
    // Trigger flag of every box collider on the object itself (not its children).
    static void ToggleTrigger(Object& o, bool trigger);
    // The rigid-body settings of a piece at rest (also used when the house is built).
    static void settleAtRest(Object& piece);

    static void describe(TypeBuilder<moveableScript>& b);

private:
    void pickUp(rayCastSript& c);
    void placeOrRefuse(rayCastSript& c);
    void MoveClone();
    void MyCollisions();
    Routine FadeOut();
    void stopBoth(const Collision& c);
    // Piece at rest: what touches it (the player's sensor, buckets) decides whether it is solid.
    void touchBegins(const Collider& other);
    void touchEnds(const Collider& other);
    rayCastSript* controller();

    bool is_clone = false;
    std::vector<Ref<Collider>> blockers_;
};

}  // namespace rv::game
