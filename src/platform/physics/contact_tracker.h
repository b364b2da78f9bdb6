#pragma once
// Which pairs of colliders touched at the last physics step, and the enter, stay and exit
// reports made from the difference between two steps. Internal to the physics folder.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/physics_world.h"

namespace rv {

class ContactTracker {
public:
    explicit ContactTracker(Engine& engine) : engine_(engine) {}

    // Reads the touching pairs from the simulation that just stepped and reports.
    void report(PhysicsWorld::Impl& world);
    // The collider leaves the world: its pairs end now.
    void colliderRemoved(const Collider& c);
    // The collider leaves without reports (the world or the program is closing).
    void clearFor(const Collider& c);
    // Forgets every pair without reports (scene unloading).
    void clear();
    void setQuiet(bool quiet) { quiet_ = quiet; }
    int pairCount() const { return static_cast<int>(current_.size()); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a, b;  // a has the lower id
        bool trigger = false;
        bool alive = true;
        std::vector<ContactPoint> points;  // as seen from a
        glm::vec3 impulse{0.f};            // on a
        glm::vec3 velocityA{0.f}, velocityB{0.f};
    };

    void deliver(const Pair& p, Phase phase);
    void deliverSide(Collider& self, Collider& other, const Pair& p, bool sideA, Phase phase);
    void flushPending();

    // A manifold's touching points as the report reads them, the colliders found and the
    // normal turned towards the lower id. Kept from the last report while neither body's pairs
    // went to Bullet since, no step solved contacts (which writes their pushes) and nothing
    // came into or left the world: Bullet leaves the contacts of two sleepers as they were, and
    // most pairs of a house at rest are that.
    struct Touch {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        glm::vec3 normal{0.f};
        glm::vec3 point{0.f};
        float impulse = 0.f;
        float separation = 0.f;
    };
    struct ManifoldRead {
        const void* manifold = nullptr;
        const void* body0 = nullptr;
        const void* body1 = nullptr;
        std::uint64_t pass = 0;     // the pair pass it was read after
        std::uint64_t changes = 0;  // the world's changes count then
        long busySteps = 0;         // and its count of solving steps
        std::vector<Touch> touches;
    };
    const std::vector<Touch>& touchesOf(PhysicsWorld::Impl& w, int manifold);
    // Reads every manifold; true when the pairs are the last report's and were brought up to
    // date, so they all stay.
    bool reportAsBefore(PhysicsWorld::Impl& w);

    // The slot of key in the open-addressed index of this report's pairs.
    size_t slotOf(std::uint64_t key);

    Engine& engine_;
    std::vector<Pair> current_;  // sorted by key
    std::vector<Pair> pending_;  // exits waiting for the report in progress to end
    bool dispatching_ = false;
    bool quiet_ = false;
    // Kept from step to step, so steady contacts allocate nothing: the pairs being read (the
    // last step's, their point lists reused), the index from key to pair, and the differences.
    std::vector<Pair> next_;
    std::vector<ManifoldRead> reads_;  // by the manifold's index in the dispatcher
    int lastManifolds_ = -1;
    bool readAfresh_ = true;  // a manifold of this report was read afresh
    bool lastWhole_ = false;  // the pairs are all the last report's manifolds gave
    std::vector<std::uint64_t> indexKeys_;
    std::vector<std::uint32_t> indexPairs_;
    std::vector<Pair> exits_;
    std::vector<size_t> enters_, stays_;
    // A delivery's components and contact, one per depth (a handler may end contacts, which
    // delivers); a deque, so a deeper one leaves the outer ones in place.
    struct Scratch {
        std::vector<Component*> components;
        Collision collision;
    };
    std::deque<Scratch> scratch_;
    int depth_ = 0;
};

}  // namespace rv
