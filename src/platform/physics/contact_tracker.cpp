/*
 * Turns the contact points Bullet holds after a step into enter, stay and exit calls on
 * components. report() folds the points into one Pair per two colliders, sorts the pairs by key
 * and merges them with current_, the sorted list of the step before; deliver() then tells both
 * sides. Between reports, colliderRemoved() ends pairs and sends their exits through pending_.
 * While handlers run, dispatching_ is set and pairs in current_ are only marked as not alive,
 * because report() still holds indices into that list.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

using namespace physics_detail;

namespace {

// Limits the points stored per pair; the impulse still adds up the points beyond it.
constexpr size_t kMaxPoints = 8;

// The collider's physics state must still exist, so a collider is to be reported as leaving before
// its state goes.
std::uint32_t idOf(const Collider& c) { return c.physicsState()->id; }

// Two trigger volumes without a body or capsule stay silent, and so does a kinematic body resting
// on a static wall, since a solid contact needs a dynamic side. A capsule's solid contacts are
// left out here even against a dynamic body.
bool pairReports(const Entry& a, const Entry& b, bool trigger) {
    if (trigger) return a.moving || b.moving;
    if (a.kind == EntryKind::Capsule || b.kind == EntryKind::Capsule) return false;
    return a.dynamic || b.dynamic;
}

// With pre set, a simulated body gives its stored preVelocity, since by the time of the report the
// solver has already changed the current one. A collider with no body counts as still.
glm::vec3 velocityOf(const Collider& c, bool pre) {
    const ColliderState& s = *c.physicsState();
    if (s.capsule) return static_cast<const CharacterController&>(c).velocity();
    if (!s.attached) return glm::vec3(0.f);
    const BodyState* bs = s.attached->physicsState();
    if (pre && bs && bs->rb) return bs->preVelocity;
    return s.attached->velocity();
}

// The columns follow the order of Phase (Enter 0, Stay 1, Exit 2), so the two must change
// together.
const char* momentName(bool trigger, int phase) {
    static const char* const names[2][3] = {{"collision enter", "collision stay", "collision exit"},
                                            {"trigger enter", "trigger stay", "trigger exit"}};
    return names[trigger ? 1 : 0][phase];
}

}  // namespace

// Returns the slot holding key, or the empty slot where it belongs. The mask needs a power of two
// as table size, and the probing ends only because the table always keeps empty slots.
size_t ContactTracker::slotOf(std::uint64_t key) {
    const size_t mask = indexKeys_.size() - 1;
    size_t i = static_cast<size_t>((key * 0x9e3779b97f4a7c15ull) >> 32) & mask;
    while (indexKeys_[i] != 0 && indexKeys_[i] != key) i = (i + 1) & mask;
    return i;
}

void ContactTracker::report(PhysicsWorld::Impl& w) {
    std::erase_if(current_, [](const Pair& p) { return !p.alive; });  // ended between steps
    btCollisionDispatcher& d = w.dispatcher;
    // Room for every point's pair at under half load; keys are never 0 (ids start at 1 and
    // the two differ).
    size_t points = 0;
    for (int m = 0, nm = d.getNumManifolds(); m < nm; ++m)
        points += static_cast<size_t>(d.getManifoldByIndexInternal(m)->getNumContacts());
    // With 20 points the size doubles from 16 to 32 to 64, the first that is at least 40.
    size_t cap = 16;
    while (cap < points * 2) cap *= 2;
    if (indexKeys_.size() < cap) {
        indexKeys_.assign(cap, 0);
        indexPairs_.assign(cap, 0);
    } else {
        // Only the keys need clearing: indexPairs_ is read just where a key has been set.
        std::fill(indexKeys_.begin(), indexKeys_.end(), 0);
    }
    std::vector<Pair>& next = next_;
    // Pairs before this index belong to this report; those after it are old ones waiting to be
    // reused.
    size_t used = 0;
    for (int m = 0, nm = d.getNumManifolds(); m < nm; ++m) {
        const btPersistentManifold* mf = d.getManifoldByIndexInternal(m);
        const int np = mf->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = mf->getBody0();
        const btCollisionObject* o1 = mf->getBody1();
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& p = mf->getContactPoint(j);
            // Bullet also keeps points whose surfaces are still slightly apart, which are no touch
            // yet.
            if (p.getDistance() > kTouchDistance) continue;
            // The point's index picks the member collider of a compound body, so one manifold can
            // feed several pairs, and several manifolds can feed one.
            Collider* c0 = w.colliderOf(o0, p.m_index0);
            Collider* c1 = w.colliderOf(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Bullet's normal points from body 1 towards body 0; keep it towards the lower id.
            glm::vec3 n = toGlm(p.m_normalWorldOnB);
            if (idOf(*c0) > idOf(*c1)) {
                std::swap(c0, c1);
                n = -n;
            }
            // Lower id in the high half: ids 7 and 3 give (3 << 32) | 7 whichever order Bullet
            // names them in, so the pair is found again next step.
            const std::uint64_t key = (static_cast<std::uint64_t>(idOf(*c0)) << 32) | idOf(*c1);
            const size_t slot = slotOf(key);
            if (indexKeys_[slot] == 0) {
                indexKeys_[slot] = key;
                indexPairs_[slot] = static_cast<std::uint32_t>(used);
                if (used == next.size()) next.emplace_back();
                Pair& pr = next[used++];
                pr.points.clear();
                pr.impulse = glm::vec3(0.f);
                pr.key = key;
                pr.a = c0;
                pr.b = c1;
                const Entry& e0 = c0->physicsState()->entry;
                const Entry& e1 = c1->physicsState()->entry;
                pr.trigger = e0.trigger || e1.trigger;
                // A pair that may not report is still indexed, so its other points find it and are
                // skipped.
                pr.alive = pairReports(e0, e1, pr.trigger);
                // A reused trigger pair keeps stale velocities here, which deliverSide() does not
                // read for triggers.
                if (!pr.trigger) {
                    pr.velocityA = velocityOf(*c0, true);
                    pr.velocityB = velocityOf(*c1, true);
                }
            }
            Pair& pr = next[indexPairs_[slot]];
            // A trigger's report names the other collider only: no points, push or speeds.
            if (!pr.alive || pr.trigger) continue;
            // The normal points towards a, so the sum is the push on a.
            pr.impulse += n * p.getAppliedImpulse();
            if (pr.points.size() < kMaxPoints) {
                ContactPoint cp;
                cp.point = (toGlm(p.getPositionWorldOnA()) + toGlm(p.getPositionWorldOnB())) * 0.5f;
                cp.normal = n;
                cp.separation = p.getDistance();
                cp.thisCollider = c0;
                cp.otherCollider = c1;
                pr.points.push_back(cp);
            }
        }
    }
    // Pairs that do not report go to the end with the unused ones, keeping their storage.
    const auto reporting = std::stable_partition(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(used),
                                                 [](const Pair& p) { return p.alive; });
    const size_t live = static_cast<size_t>(reporting - next.begin());
    // The merge below relies on this order. Sorting moves pairs away from the places noted in
    // indexPairs_, which is not used again in this report.
    std::sort(next.begin(), reporting, [](const Pair& x, const Pair& y) { return x.key < y.key; });

    // Differences with the last step: exits (and switched kinds), enters, stays.
    std::vector<Pair>& exits = exits_;
    std::vector<size_t>& enters = enters_;
    std::vector<size_t>& stays = stays_;
    exits.clear();
    enters.clear();
    stays.clear();
    // With old keys 5, 8 and new keys 5, 9, the merge gives a stay for 5, an exit for 8 and an
    // enter for 9.
    size_t i = 0, j = 0;
    while (i < current_.size() || j < live) {
        if (j == live || (i < current_.size() && current_[i].key < next[j].key)) {
            exits.push_back(std::move(current_[i++]));
        } else if (i == current_.size() || next[j].key < current_[i].key) {
            enters.push_back(j++);
        } else {
            // A collider switched between solid and trigger ends the contact of the old kind and
            // begins one of the new.
            if (current_[i].trigger != next[j].trigger) {
                exits.push_back(std::move(current_[i]));
                enters.push_back(j);
            } else {
                stays.push_back(j);
            }
            ++i;
            ++j;
        }
    }
    // The last step's pairs become the storage the next report reads into.
    current_.swap(next);
    // After the swap the spare pairs sit behind the live ones; they are moved back before the
    // resize would destroy them and their point storage.
    for (size_t k = live; k < current_.size(); ++k) next.push_back(std::move(current_[k]));
    current_.resize(live);
    // The pairs are already up to date here, so one that began while quiet comes as a stay
    // afterwards, not as an enter.
    if (quiet_) return;

    dispatching_ = true;
    for (const Pair& p : exits) deliver(p, Phase::Exit);
    // An earlier handler may have ended the pair, so it is checked just before its turn.
    for (size_t k : enters)
        if (current_[k].alive) deliver(current_[k], Phase::Enter);
    for (size_t k : stays)
        if (current_[k].alive) deliver(current_[k], Phase::Stay);
    std::erase_if(current_, [](const Pair& p) { return !p.alive; });
    flushPending();
}

void ContactTracker::colliderRemoved(const Collider& c) {
    const std::uint32_t id = idOf(c);
    for (Pair& p : current_) {
        // The collider may be on either side of the pair, so both halves of the key are compared.
        if (!p.alive || (static_cast<std::uint32_t>(p.key >> 32) != id && static_cast<std::uint32_t>(p.key) != id))
            continue;
        p.alive = false;
        // A copy is queued, because the entry in current_ is erased before or while its exit
        // waits.
        if (!quiet_) pending_.push_back(p);
    }
    if (dispatching_) return;  // the report in progress delivers them when it ends
    std::erase_if(current_, [](const Pair& p) { return !p.alive; });
    dispatching_ = true;
    flushPending();
}

void ContactTracker::clearFor(const Collider& c) {
    const std::uint32_t id = idOf(c);
    for (Pair& p : current_)
        if (static_cast<std::uint32_t>(p.key >> 32) == id || static_cast<std::uint32_t>(p.key) == id) p.alive = false;
    // Exits already queued for this collider are dropped too, or they would still be delivered.
    std::erase_if(pending_, [&](const Pair& p) {
        return static_cast<std::uint32_t>(p.key >> 32) == id || static_cast<std::uint32_t>(p.key) == id;
    });
    if (!dispatching_) std::erase_if(current_, [](const Pair& p) { return !p.alive; });
}

void ContactTracker::clear() {
    for (Pair& p : current_) p.alive = false;
    pending_.clear();
    // During a dispatch the list keeps its length, so the indices in report() stay valid; the dead
    // pairs are erased later.
    if (!dispatching_) current_.clear();
}

void ContactTracker::flushPending() {
    // Exits made by the handlers themselves join the queue and go out in turn.
    for (size_t k = 0; k < pending_.size(); ++k) {
        // Copied out, since a handler that ends more contacts appends to pending_ and may move its
        // storage.
        const Pair p = pending_[k];
        deliver(p, Phase::Exit);
    }
    pending_.clear();
    // Cleared only after the queue is empty: until then a colliderRemoved() from a handler just
    // appends instead of starting a flush of its own.
    dispatching_ = false;
}

void ContactTracker::deliver(const Pair& p, Phase phase) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    deliverSide(*a, *b, p, true, phase);
    // Handlers on the first side may have destroyed either collider, so both references are asked
    // again.
    if (p.a.get() && p.b.get()) deliverSide(*b, *a, p, false, phase);
}

void ContactTracker::deliverSide(Collider& self, Collider& other, const Pair& p, bool sideA, Phase phase) {
    // A collider on a child of its body's object is heard by both objects; when they are the same
    // object, it is told once.
    Object* targets[2] = {&self.object(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->object() != targets[0]) targets[1] = &rb->object();
    auto hears = [&](const Object* o) {
        if (!o || !o->activeInHierarchy()) return false;
        // Enter and exit go to every component of an active object; only stays, which repeat each
        // step, are filtered by who listens.
        if (phase != Phase::Stay) return true;
        for (int i = 0, n = o->componentCount(); i < n; ++i)
            if (o->component(i)->hearsStay(p.trigger)) return true;
        return false;  // a wall of many colliders, say: nothing there to call
    };
    const bool heard[2] = {hears(targets[0]), hears(targets[1])};
    if (!heard[0] && !heard[1]) return;
    // A handler may end contacts, which delivers again from in here: each depth has its own.
    if (static_cast<size_t>(depth_) == scratch_.size()) scratch_.emplace_back();
    Scratch& scratch = scratch_[static_cast<size_t>(depth_)];
    ++depth_;
    // Gives the depth back on every way out of the function.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    Collision& col = scratch.collision;
    // The scratch still holds the previous delivery, so it is reset even for a trigger, which
    // fills in none of it.
    col.collider = nullptr;
    col.rigidbody = nullptr;
    col.object = nullptr;
    col.relativeVelocity = col.impulse = glm::vec3(0.f);
    col.contacts.clear();
    if (!p.trigger) {
        col.collider = &other;
        col.rigidbody = other.attachedRigidbody();
        col.object = &other.object();
        // Own velocity minus the other's: if a moves at 3 along x and b is still, a is told 3 and
        // b is told -3.
        col.relativeVelocity = sideA ? p.velocityA - p.velocityB : p.velocityB - p.velocityA;
        col.impulse = sideA ? p.impulse : -p.impulse;
        col.contacts.assign(p.points.begin(), p.points.end());
        // The points are stored as seen from a, so for b the normals and the collider roles are
        // turned round.
        if (!sideA)
            for (ContactPoint& cp : col.contacts) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
    }
    const char* moment = momentName(p.trigger, static_cast<int>(phase));
    for (int t = 0; t < 2; ++t) {
        Object* o = targets[t];
        // The first side's handlers may have changed the second: it is looked at afresh.
        if (t == 0 ? !heard[0] : !hears(o)) continue;
        // The list is taken before the calls, so a component added by one of these handlers is not
        // called for this moment.
        o->getComponents(scratch.components);
        for (Component* c : scratch.components) {
            if (phase == Phase::Stay && !c->hearsStay(p.trigger)) continue;
            engine_.guarded(c, moment, [&] {
                if (p.trigger) {
                    if (phase == Phase::Enter) c->onTriggerEnter(other);
                    else if (phase == Phase::Stay) c->onTriggerStay(other);
                    else c->onTriggerExit(other);
                } else {
                    if (phase == Phase::Enter) c->onCollisionEnter(col);
                    else if (phase == Phase::Stay) c->onCollisionStay(col);
                    else c->onCollisionExit(col);
                }
            });
        }
    }
}

}  // namespace rv
