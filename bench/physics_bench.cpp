// Cost of the physics layer in a house-sized world of 2,000 colliders: a frame's worth of look
// rays, one capsule move, one physics step with 50 moving bodies, and reading transforms back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "game/core/game_facts.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace {

using rv::GameLayers;
using rv::Layers;

constexpr int kRoomsX = 5, kRoomsZ = 4;
constexpr float kRoom = 5.f;  // metres, square rooms
// The 20 rooms take 6 colliders each, so 120 of these are shell and room volumes and the remaining
// 1,880 are items.
constexpr int kColliders = 2000;

// Members are destroyed in reverse order, so the engine, declared first, outlives the physics
// world installed on it.
struct House {
    rv::Engine engine;
    std::unique_ptr<rv::PhysicsWorld> world;
    std::vector<rv::Object*> items;

    House() {
        engine.log().setEcho(false);
        rv::game::registerGameFacts();
        world = rv::PhysicsWorld::install(engine);
        rv::Object& house = engine.createObject("house");
        int made = 0;
        // Each call raises made, and the furniture loop below stops on that count, so a collider
        // created without this helper would not be part of the 2,000.
        auto add = [&](rv::Object& parent, const glm::vec3& pos, const glm::vec3& size, int layer,
                       bool trigger) -> rv::Object& {
            rv::Object& o = engine.createObject("part", &parent);
            o.setLayer(layer);
            o.setStatic(true);
            o.transform().setLocalPosition(pos);
            o.addComponent<rv::BoxCollider>(size).setTrigger(trigger);
            ++made;
            return o;
        };
        std::vector<rv::Object*> rooms;
        for (int i = 0; i < kRoomsX; ++i)
            for (int k = 0; k < kRoomsZ; ++k) {
                rv::Object& room = engine.createObject("room", &house);
                room.transform().setLocalPosition({i * kRoom, 0, k * kRoom});
                rooms.push_back(&room);
                add(room, {0, -0.1f, 0}, {kRoom, 0.2f, kRoom}, GameLayers::Floor, false);
                // Each room brings its own four walls, so a border between two rooms carries two
                // coinciding boxes: room k = 0 puts one at z = 2.5, and room k = 1 at 5 - 2.5 =
                // 2.5.
                add(room, {0, 1.5f, -kRoom / 2}, {kRoom, 3, 0.1f}, GameLayers::Walls, false);
                add(room, {0, 1.5f, kRoom / 2}, {kRoom, 3, 0.1f}, GameLayers::Walls, false);
                add(room, {-kRoom / 2, 1.5f, 0}, {0.1f, 3, kRoom}, GameLayers::Walls, false);
                add(room, {kRoom / 2, 1.5f, 0}, {0.1f, 3, kRoom}, GameLayers::Walls, false);
                // At 4.8 m wide the volume ends 2.4 m from the centre, 5 cm short of the inner
                // wall faces at 2.45 m.
                add(room, {0, 1.5f, 0}, {kRoom - 0.2f, 3, kRoom - 0.2f}, Layers::Default, true);  // room volume
            }
        // Furniture, trash and fittings spread over the rooms and a few heights.
        for (int n = 0; made < kColliders; ++n) {
            rv::Object& room = *rooms[static_cast<size_t>(n) % rooms.size()];
            // The radius stays between 0.4 and 2.2 m, which keeps item centres inside the 2.5 m
            // half width of a room. Item 1 gets a = 2.399 and r = 0.77.
            const float a = n * 2.399f, r = 0.4f + std::fmod(n * 0.37f, 1.8f);
            const glm::vec3 pos(r * std::cos(a), 0.2f + std::fmod(n * 0.53f, 2.4f), r * std::sin(a));
            const int layer = n % 3 == 0 ? GameLayers::Objects : GameLayers::Furniture;
            rv::Object& o = add(room, pos, glm::vec3(0.25f + std::fmod(n * 0.11f, 0.5f)), layer, n % 17 == 0);
            items.push_back(&o);
        }
        // One step runs here so that first-step work is not charged to a measurement.
        engine.tick(rv::Clock::kFixedDelta);
    }
};

// Argument 0: the look ray's layers; 1: every layer (walls and floors stop it early).
void BM_Raycasts1000(benchmark::State& s) {
    House h;
    // ~0 sets every layer bit. The other mask holds just the two named layers.
    const int mask = s.range(0) ? ~0 : Layers::mask({"Objects", "Bucket"});
    int hits = 0;
    for (auto _ : s) {
        for (int i = 0; i < 1000; ++i) {
            const float a = i * 0.61803f * 6.2832f;
            // The origins cycle through all 20 rooms, 50 rays to each. Ray 7 starts at x = 2 * 5 +
            // 0.3 = 10.3 and z = 1 * 5 - 0.2 = 4.8.
            const glm::vec3 from((i % kRoomsX) * kRoom + 0.3f, 1.6f, ((i / kRoomsX) % kRoomsZ) * kRoom - 0.2f);
            // The vertical part runs from -0.3 up to just under 0.3, so rays tilt at most about 17
            // degrees from level.
            const glm::vec3 dir(std::cos(a), -0.3f + 0.6f * std::fmod(i * 0.37f, 1.f), std::sin(a));
            if (h.world->raycast(from, dir, 6.f, mask)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
    // hits adds up over all iterations, hence the division by both the 1,000 rays and the
    // iteration count.
    s.counters["hit share"] = static_cast<double>(hits) / (1000.0 * static_cast<double>(s.iterations()));
}
BENCHMARK(BM_Raycasts1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CapsuleMove(benchmark::State& s) {
    House h;
    rv::Object& body = h.engine.createObject("walker");
    body.setLayer(GameLayers::Player);
    auto& cc = body.addComponent<rv::CharacterController>();
    cc.setRadius(0.4f);
    cc.setHeight(1.8f);
    // Half of the 1.8 m height, which puts the capsule's lower end at the object's own position.
    cc.setCenter({0, 0.9f, 0});
    body.transform().setPosition({kRoom * 2 + 1.5f, 0.05f, kRoom + 1.5f});  // near a corner of a room
    h.engine.tick(rv::Clock::kFixedDelta);
    float heading = 0.f;
    for (auto _ : s) {
        // Steps of 0.08 m turning 0.05 rad each would trace a circle of 0.08 / 0.05 = 1.6 m radius
        // if nothing were in the way. That is wide enough to reach the walls, so the moves include
        // contacts, and the small downward part presses the walker to the floor.
        heading += 0.05f;
        benchmark::DoNotOptimize(cc.move(glm::vec3(std::cos(heading), -0.1f, std::sin(heading)) * 0.08f));
    }
}
BENCHMARK(BM_CapsuleMove)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep50Bodies(benchmark::State& s) {
    House h;
    std::vector<rv::Rigidbody*> bodies;
    for (int i = 0; i < 50; ++i) {
        rv::Object& o = h.engine.createObject("crate");
        // Crates 20 apart in i share a spot on the floor plan but differ in height: 0, 20 and 40
        // start at 1, 3 and 2 m, so none begins inside another.
        o.transform().setPosition(
            {(i % kRoomsX) * kRoom + 1.f, 1.f + (i % 3), ((i / kRoomsX) % kRoomsZ) * kRoom + 1.f});
        o.setLayer(GameLayers::Objects);
        if (i % 2) o.addComponent<rv::BoxCollider>(glm::vec3(0.4f));
        else o.addComponent<rv::SphereCollider>(0.2f);
        bodies.push_back(&o.addComponent<rv::Rigidbody>());
    }
    h.engine.tick(rv::Clock::kFixedDelta);
    int n = 0;
    for (auto _ : s) {
        // Keep every body on the move: a thrown one is thrown again once it has settled.
        s.PauseTiming();
        for (size_t i = 0; i < bodies.size(); ++i)
            if (glm::length(bodies[i]->velocity()) < 0.5f) {
                // n carries on across iterations, so successive throws head in different
                // directions.
                const float a = static_cast<float>(n++) * 2.1f;
                // The sideways speed of 2.5 alone exceeds the 0.5 threshold, so a body at the top
                // of its flight does not count as settled.
                bodies[i]->setVelocity({2.5f * std::cos(a), 3.f, 2.5f * std::sin(a)});
            }
        s.ResumeTiming();
        h.engine.tick(rv::Clock::kFixedDelta);
    }
}
BENCHMARK(BM_PhysicsStep50Bodies)->Unit(benchmark::kMicrosecond);

// What a frame phase pays once, before its first query: every transform looked at.
void BM_SyncTransforms2000(benchmark::State& s) {
    House h;
    // Nothing moves between iterations, so this is the cost of looking at transforms that have not
    // changed.
    for (auto _ : s) h.world->syncTransforms();
}
BENCHMARK(BM_SyncTransforms2000)->Unit(benchmark::kMicrosecond);

}  // namespace
