#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <unordered_map>

#include "platform/physics/physics_internal.h"
#include "platform/scene/engine.h"

namespace rv {

using namespace physics_detail;

namespace {

// Resting contacts sit within a few millimetres of zero.
constexpr float kTouchDistance = 0.005f;
constexpr size_t kMaxPoints = 8;

std::uint32_t idOf(const Collider& c) { return c.physicsState()->id; }

bool pairReports(const Entry& a, const Entry& b, bool trigger) {
    if (trigger) return a.moving || b.moving;
    if (a.kind == EntryKind::Capsule || b.kind == EntryKind::Capsule) return false;
    return a.dynamic || b.dynamic;
}

glm::vec3 velocityOf(const Collider& c, bool pre) {
    const ColliderState& s = *c.physicsState();
    if (s.capsule) return static_cast<const CharacterController&>(c).velocity();
    if (!s.attached) return glm::vec3(0.f);
    const BodyState* bs = s.attached->physicsState();
    if (pre && bs && bs->rb) return bs->preVelocity;
    return s.attached->velocity();
}

const char* momentName(bool trigger, int phase) {
    static const char* const names[2][3] = {{"collision enter", "collision stay", "collision exit"},
                                            {"trigger enter", "trigger stay", "trigger exit"}};
    return names[trigger ? 1 : 0][phase];
}

}  // namespace

void ContactTracker::report(PhysicsWorld::Impl& w) {
    std::erase_if(current_, [](const Pair& p) { return !p.alive; });  // ended between steps
    std::vector<Pair> next;
    std::unordered_map<std::uint64_t, size_t> index;
    btCollisionDispatcher& d = w.dispatcher;
    for (int m = 0, nm = d.getNumManifolds(); m < nm; ++m) {
        const btPersistentManifold* mf = d.getManifoldByIndexInternal(m);
        const int np = mf->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = mf->getBody0();
        const btCollisionObject* o1 = mf->getBody1();
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& p = mf->getContactPoint(j);
            if (p.getDistance() > kTouchDistance) continue;
            Collider* c0 = w.colliderOf(o0, p.m_index0);
            Collider* c1 = w.colliderOf(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Bullet's normal points from body 1 towards body 0; keep it towards the lower id.
            glm::vec3 n = toGlm(p.m_normalWorldOnB);
            if (idOf(*c0) > idOf(*c1)) {
                std::swap(c0, c1);
                n = -n;
            }
            const std::uint64_t key = (static_cast<std::uint64_t>(idOf(*c0)) << 32) | idOf(*c1);
            auto [it, fresh] = index.try_emplace(key, next.size());
            if (fresh) {
                Pair pr;
                pr.key = key;
                pr.a = c0;
                pr.b = c1;
                const Entry& e0 = c0->physicsState()->entry;
                const Entry& e1 = c1->physicsState()->entry;
                pr.trigger = e0.trigger || e1.trigger;
                pr.alive = pairReports(e0, e1, pr.trigger);
                pr.velocityA = velocityOf(*c0, true);
                pr.velocityB = velocityOf(*c1, true);
                next.push_back(std::move(pr));
            }
            Pair& pr = next[it->second];
            if (!pr.alive) continue;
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
    std::erase_if(next, [](const Pair& p) { return !p.alive; });
    std::sort(next.begin(), next.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

    // Differences with the last step: exits (and switched kinds), enters, stays.
    std::vector<Pair> exits;
    std::vector<size_t> enters, stays;
    size_t i = 0, j = 0;
    while (i < current_.size() || j < next.size()) {
        if (j == next.size() || (i < current_.size() && current_[i].key < next[j].key)) {
            exits.push_back(std::move(current_[i++]));
        } else if (i == current_.size() || next[j].key < current_[i].key) {
            enters.push_back(j++);
        } else {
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
    current_ = std::move(next);
    if (quiet_) return;

    dispatching_ = true;
    for (const Pair& p : exits) deliver(p, Phase::Exit);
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
        if (!p.alive || (static_cast<std::uint32_t>(p.key >> 32) != id && static_cast<std::uint32_t>(p.key) != id))
            continue;
        p.alive = false;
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
    std::erase_if(pending_, [&](const Pair& p) {
        return static_cast<std::uint32_t>(p.key >> 32) == id || static_cast<std::uint32_t>(p.key) == id;
    });
    if (!dispatching_) std::erase_if(current_, [](const Pair& p) { return !p.alive; });
}

void ContactTracker::clear() {
    for (Pair& p : current_) p.alive = false;
    pending_.clear();
    if (!dispatching_) current_.clear();
}

void ContactTracker::flushPending() {
    // Exits made by the handlers themselves join the queue and go out in turn.
    for (size_t k = 0; k < pending_.size(); ++k) {
        const Pair p = pending_[k];
        deliver(p, Phase::Exit);
    }
    pending_.clear();
    dispatching_ = false;
}

void ContactTracker::deliver(const Pair& p, Phase phase) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    deliverSide(*a, *b, p, true, phase);
    if (p.a.get() && p.b.get()) deliverSide(*b, *a, p, false, phase);
}

void ContactTracker::deliverSide(Collider& self, Collider& other, const Pair& p, bool sideA, Phase phase) {
    Collision col;
    if (!p.trigger) {
        col.collider = &other;
        col.rigidbody = other.attachedRigidbody();
        col.object = &other.object();
        col.relativeVelocity = sideA ? p.velocityA - p.velocityB : p.velocityB - p.velocityA;
        col.impulse = sideA ? p.impulse : -p.impulse;
        col.contacts = p.points;
        if (!sideA)
            for (ContactPoint& cp : col.contacts) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
    }
    Object* targets[2] = {&self.object(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->object() != targets[0]) targets[1] = &rb->object();
    const char* moment = momentName(p.trigger, static_cast<int>(phase));
    for (Object* o : targets) {
        if (!o || !o->activeInHierarchy()) continue;
        for (Component* c : o->getComponents<Component>()) {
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
