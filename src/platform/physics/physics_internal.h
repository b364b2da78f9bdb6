#pragma once
// Inside of the physics layer: the Bullet state behind colliders, bodies and the world.
// Only the physics folder's own sources include this (it pulls in Bullet).
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray_index.h"
#include "platform/physics/rigidbody.h"

namespace rv {
namespace physics_detail {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const glm::vec3& p, const glm::quat& q) { return btTransform(toBt(q), toBt(p)); }

enum class EntryKind : std::uint8_t { Collider, Body, Capsule };

// What a Bullet object stands for (its user pointer). Member colliders keep one too, for the
// contact rules, though Bullet only sees their body's.
struct Entry {
    EntryKind kind = EntryKind::Collider;
    Collider* collider = nullptr;  // Collider and Capsule entries
    Rigidbody* body = nullptr;     // Body entries: the body; others: the attached body or null
    Object* object = nullptr;      // the collider's or the body's object
    int layer = 0;
    bool trigger = false;
    bool moving = false;            // has a body or is a capsule, so it may report trigger contacts
    bool dynamic = false;           // belongs to a non-kinematic body, so it may report solid contacts
    std::uint32_t queryLayers = 0;  // layers a query must include to look closer
    RayIndex::Leaf leaf;            // static objects: their place in the ray index
    int moverSlot = -1;             // everything else: index in the world's movers
    std::uint64_t placedAt = 0;     // kinematic objects: the step their pose was last set for
};

inline Entry* entryOf(const btCollisionObject* o) { return static_cast<Entry*>(o->getUserPointer()); }

struct ColliderState {
    PhysicsWorld::Impl* world = nullptr;  // null while not registered
    std::uint32_t id = 0;                 // order key, kept for the component's life
    int slot = -1;                        // index in the world's collider list
    bool dirty = true;                    // role or shape needs rebuilding
    bool capsule = false;
    Rigidbody* attached = nullptr;  // live body in its object or a parent
    Rigidbody* member = nullptr;    // body whose compound shape holds ours
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshPoints;
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> object;  // standalone: static, trigger volume or capsule
    bool inWorld = false;
    Entry entry;
    std::uint64_t seenVersion = 0;
    std::uint64_t seenRelative = 0;  // member: versions between it and its body's object
    int seenLayer = -1;
    glm::vec3 seenScale{0.f};
};

struct BodyState {
    PhysicsWorld::Impl* world = nullptr;
    int slot = -1;
    bool dirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    bool inWorld = false;
    bool simKinematic = false;  // follows its transform
    Entry entry;
    std::vector<Collider*> members;
    glm::vec3 com{0.f};  // centre of mass from the object's origin, in the object's turned frame
    std::uint64_t seenVersion = 0;
    int seenLayer = -1;
    bool seenStatic = false;
    bool moveToPosition = false, moveToRotation = false;
    glm::vec3 movePosition{0.f};
    glm::quat moveRotation{1, 0, 0, 0};
    glm::vec3 preVelocity{0.f};
    btTransform preStep;
};

struct CapsuleSweepHit {
    bool hit = false;
    float fraction = 1.f;
    glm::vec3 normal{0.f};
    glm::vec3 point{0.f};
    Collider* collider = nullptr;
    const btCollisionObject* object = nullptr;
};

struct Penetration {
    glm::vec3 normal{0.f};  // out of the obstacle, towards the capsule
    float depth = 0.f;      // positive
    const btCollisionObject* object = nullptr;
};

struct CapsuleMove {
    glm::vec3 center{0.f};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerHit> hits;
};

// Sweep-and-slide of the character capsule from its centre by a displacement (capsule_mover.cpp).
CapsuleMove moveCapsule(PhysicsWorld::Impl& world, CharacterController& cc, const glm::vec3& center,
                        const glm::vec3& displacement);

// Shape building (shape_builder.cpp). Leaves state.shape null for an empty mesh.
void buildShape(ColliderState& state, const ShapeDesc& desc, const glm::vec3& scale, bool convexOnly);
// World pose of a collider's shape: the centre placed by the transform, and its rotation
// (the capsule of a character stays upright).
btTransform shapePose(const Collider& c);
float shapeVolume(const btCollisionShape& s);

// Contacts count as touching within a few millimetres (resting contacts sit about zero).
constexpr float kTouchDistance = 0.005f;

// The distance between two shapes when both are spheres, capsules or boxes and not both boxes
// (round_shapes.cpp); negative when they overlap. False for other shapes.
struct RoundDistance {
    float distance = 0.f;
    btVector3 normalOnB{0, 1, 0};  // from B towards A
    btVector3 pointOnB{0, 0, 0};
};
bool roundShapeDistance(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                        const btTransform& poseB, RoundDistance& out);

// Looks again at a pair of objects that no contact can push (static or kinematic: trigger
// zones on carried things, resting items) only once one of them moved, was reshaped or the
// pair is new: until then the contacts found last still stand. A house of many such items
// would otherwise cost a contact search per item every physics step.
class SteadyPairDispatcher : public btCollisionDispatcher {
public:
    explicit SteadyPairDispatcher(btCollisionConfiguration* config);
    long pairsSkipped() const { return skipped_; }
    // A trigger meeting a round shape gets a touch test of its own (trigger_pairs.cpp).
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType query) override;
    // Bullet's pass over the pair cache, with the pairs of two sleepers passed over in the loop
    // itself: in a big house nearly every pair is one.
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    struct Seen {
        const btCollisionAlgorithm* algorithm = nullptr;
        int revision0 = -1, revision1 = -1;
    };
    struct PairHash {
        size_t operator()(const std::pair<const void*, const void*>& p) const {
            return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
        }
    };
    std::unordered_map<std::pair<const void*, const void*>, Seen, PairHash> seen_;
    long skipped_ = 0;
};

// Bullet's world without the island and solver passes on steps where no loose body is awake
// (a house at rest): those passes go over every object, static ones included. A kinematic
// object that moves still wakes the loose bodies it meets, as Bullet's island pass would.
// Its other per-step passes look only at what can move (`movers`: every object that is not
// static), where Bullet's go over every object to find the few awake ones.
class QuietWorld : public btDiscreteDynamicsWorld {
public:
    QuietWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
               btCollisionConfiguration* config, const std::vector<btCollisionObject*>& movers)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), movers_(movers) {}
    // Steps that had a loose body awake (island and solver passes run).
    long busySteps() const { return busySteps_; }

    void updateAabbs() override;
    // Whether a kinematic object that pushes is awake this step (settleKinematics).
    void setKinematicAwake(bool on) { kinematicAwake_ = on; }

protected:
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& info) override;
    void saveKinematicState(btScalar timeStep) override;

private:
    const std::vector<btCollisionObject*>& movers_;
    bool busy_ = true, kinematicAwake_ = true;
    long busySteps_ = 0;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    Impl(PhysicsWorld& owner, Engine& engine);
    ~Impl();

    PhysicsWorld& owner;
    Engine& engine;
    btDefaultCollisionConfiguration config;
    physics_detail::SteadyPairDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::vector<btCollisionObject*> movers;  // what is in the Bullet world and not static
    physics_detail::QuietWorld world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    std::array<std::uint32_t, 32> matrix;  // bit b of row a: layers a and b collide
    std::vector<Collider*> colliders;
    // Beside each collider, what the per-sync check reads (so it touches little memory).
    struct Watch {
        const Transform* transform;
        const physics_detail::ColliderState* state;
    };
    std::vector<Watch> watches;
    std::vector<Rigidbody*> bodies;
    std::uint32_t nextId = 1;
    bool dirty = true;      // something changed through a physics call
    bool refilter = false;  // the layer matrix changed: re-add everything
    // The watched transforms that moved since the last sync (colliders' and bodies'), and the
    // objects' layer and static flags as last seen: a sync with nothing else changed looks
    // only at what moved.
    std::vector<Transform*> moved;
    std::uint64_t seenObjectFlags = 0;
    struct Stamp {
        long frame = -1;
        std::uint64_t steps = 0;
        bool inFixed = false;
        bool operator==(const Stamp&) const = default;
    } synced;
    std::uint64_t steps = 0;
    ContactTracker contacts;
    physics_detail::RayIndex rayIndex;  // static objects, for rays
    int addsSinceOptimize = 0;
    // The step from which the broadphase's static tree is rebuilt once more (0: none due).
    std::uint64_t optimizeAt = 0;

    bool collide(int a, int b) const { return (matrix[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }

    // Registration (world_registry.cpp).
    void addCollider(Collider& c);
    void removeCollider(Collider& c, bool reportExits);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void detachAll();
    Rigidbody* findAttached(const Collider& c) const;

    // Reading transforms back and rebuilding (world_sync.cpp).
    void ensureSynced();
    void syncAll();
    // What syncAll does when only poses changed; false when something needs the full look.
    bool syncMoved();
    void pollCollider(Collider& c);
    void rebuildCollider(Collider& c);
    void rebuildBody(Rigidbody& b);
    void pollBody(Rigidbody& b);
    void applyBodySettings(Rigidbody& b);
    void placeStandalone(Collider& c);
    btTransform bodyPoseFromObject(const Rigidbody& b) const;
    void removeFromWorld(btCollisionObject* o, bool& inWorld);
    // Sleeping bodies near a static collider that appeared, moved or went wake up.
    void wakeAround(const btCollisionObject* o);
    // A kinematic object whose pose was set is awake for the next step; one that was not
    // sleeps, so Bullet neither refreshes its bounds nor looks at its pairs (physics_world.cpp).
    void placedKinematic(btCollisionObject& o);
    void settleKinematics();
    void addToWorld(btCollisionObject* o, bool& inWorld, int layer);

    // The step (physics_world.cpp).
    void step();
    void applyMoves();
    void writeBack();

    // Lookups shared by queries and contacts.
    Collider* colliderOf(const btCollisionObject* o, int childIndex) const;

    // The character capsule (capsule_queries.cpp).
    bool capsuleMayHit(const CharacterController& cc, const btCollisionObject* o) const;
    physics_detail::CapsuleSweepHit sweepCapsule(const CharacterController& cc, const glm::vec3& from,
                                                 const glm::vec3& to);
    std::vector<physics_detail::Penetration> capsulePenetrations(CharacterController& cc, const glm::vec3& center);
    bool faceNormal(const btCollisionObject* o, const glm::vec3& from, const glm::vec3& to, glm::vec3& normal) const;
    void placeCapsule(CharacterController& cc, const glm::vec3& center);
};

}  // namespace rv
