/*
 * Provides the shared setup for physics tests: an engine with a physics world installed, helpers
 * that place colliders and bodies in it, and a component that records contact callbacks. SetUp
 * runs before each test body, so the helpers can rely on both engine and world. The helpers return
 * references to objects or components that live in the engine, and a test then moves time forward
 * with steps, one fixed step's worth per tick. World queries go straight to the world pointer.
 */
#pragma once
// Small scenes for the physics tests: an engine with a physics world, boxes, bodies, and a
// component that writes down the contacts it hears of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace rv::test {

// Layers of a game's kind, named the way a game names its own.
struct TestLayers {
    static constexpr int Objects = 8;
    static constexpr int Bucket = 9;
    static constexpr int Player = 10;
    static constexpr int Walls = 11;
    static constexpr int Floor = 12;
    static constexpr int Furniture = 13;

    static void define() {
        Layers::define("Objects", Objects);
        Layers::define("Bucket", Bucket);
        Layers::define("Player", Player);
        Layers::define("Walls", Walls);
        Layers::define("Floor", Floor);
        Layers::define("Furniture", Furniture);
    }
};

// Writes "trigger enter <other>", "collision stay <other>" ... into a shared list.
class ContactLog : public ComponentT<ContactLog> {
public:
    // With no list given, the text notes are dropped, but the enter contacts still collect in
    // collisions. A given list is only pointed to, so it must outlive this component.
    explicit ContactLog(std::vector<std::string>* out = nullptr) : out_(out) {}
    std::vector<Collision> collisions;

    void onTriggerEnter(Collider& o) override { note("trigger enter", o); }
    void onTriggerStay(Collider& o) override { note("trigger stay", o); }
    void onTriggerExit(Collider& o) override { note("trigger exit", o); }
    void onCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        note("collision enter", *c.collider);
    }
    void onCollisionStay(const Collision& c) override { note("collision stay", *c.collider); }
    void onCollisionExit(const Collision& c) override { note("collision exit", *c.collider); }

private:
    void note(const char* what, Collider& other) {
        if (out_) out_->push_back(name() + ": " + what + " " + other.name());
    }
    std::vector<std::string>* out_;
};

struct PhysicsFixture : ::testing::Test {
    Engine engine;
    // Declared after the engine, so it is destroyed before it.
    std::unique_ptr<PhysicsWorld> world;

    void SetUp() override {
        engine.log().setEcho(false);
        // Names must be registered before a test calls Layers::mask with them.
        TestLayers::define();
        world = PhysicsWorld::install(engine);
    }

    Object& box(const std::string& name, const glm::vec3& pos, const glm::vec3& size, int layer = Layers::Default,
                bool trigger = false) {
        Object& o = engine.createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(pos);
        o.addComponent<BoxCollider>(size).setTrigger(trigger);
        return o;
    }
    Object& ground(float top = 0.f, float halfSize = 20.f) {
        // The slab is 1 thick, so its centre sits half a unit below the wanted surface: top 0
        // gives centre -0.5 and an upper face at exactly 0.
        return box("floor", {0, top - 0.5f, 0}, {2 * halfSize, 1, 2 * halfSize}, TestLayers::Floor);
    }
    Rigidbody& body(Object& o) { return o.addComponent<Rigidbody>(); }
    Object& ball(const std::string& name, const glm::vec3& pos, float radius = 0.25f) {
        Object& o = engine.createObject(name);
        o.transform().setPosition(pos);
        o.addComponent<SphereCollider>(radius);
        o.addComponent<Rigidbody>();
        return o;
    }
    // A walker capsule standing with its feet at `feet`.
    CharacterController& walker(const glm::vec3& feet, float radius = 0.4f, float height = 1.8f) {
        Object& o = engine.createObject("walker");
        o.setLayer(TestLayers::Player);
        auto& cc = o.addComponent<CharacterController>();
        cc.setRadius(radius);
        cc.setHeight(height);
        // Centring the capsule at half its height puts the object's origin at the feet: height 1.8
        // gives centre 0.9.
        cc.setCenter({0, height / 2, 0});
        // Lifted by the skin width so that the capsule does not start flush with the ground.
        o.transform().setPosition(feet + glm::vec3(0, cc.skinWidth(), 0));
        return cc;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.tick(Clock::kFixedDelta);
    }
};

}  // namespace rv::test
