// Sweep-and-slide for the character capsule, in three passes: up (the upward part of the move
// plus the step offset), sideways (sliding along what it meets), down (the downward part plus
// whatever the step lifted). The capsule keeps a skin-wide gap from what it touches, so sweeps
// never start inside anything; a capsule found overlapping at the start (teleported, or
// something moved into it) is pushed out first.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"

namespace rv::physics_detail {
namespace {

constexpr glm::vec3 kUp(0.f, 1.f, 0.f);
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;

class Mover {
public:
    Mover(PhysicsWorld::Impl& w, CharacterController& cc)
        : w_(w),
          cc_(cc),
          skin_(cc.skinWidth()),
          cosLimit_(std::cos(glm::radians(std::clamp(cc.slopeLimit(), 0.f, 90.f)))) {
        btVector3 lo, hi;
        cc.physicsState()->shape->getAabb(btTransform::getIdentity(), lo, hi);
        halfHeight_ = hi.y();
    }

    glm::vec3 recover(glm::vec3 pos) {
        for (int i = 0; i < kRecoverIterations; ++i) {
            const auto pens = w_.capsulePenetrations(cc_, pos);
            if (pens.empty()) break;
            pos += pens.front().normal * (pens.front().depth + skin_ * 0.5f);
        }
        return pos;
    }

    // False when a step up ended on ground too steep to stand on: try again without stepping.
    bool run(const glm::vec3& start, const glm::vec3& d, bool allowStep) {
        pos_ = start;
        const float feet = start.y - halfHeight_;
        headTop_ = start.y + halfHeight_;
        headHit_ = false;
        flags_ = CollisionFlags::None;
        hits_.clear();
        travelled_ = 0.f;
        const float vertical = d.y;
        const glm::vec3 horizontal(d.x, 0.f, d.z);
        const bool walking = glm::length(horizontal) > 1e-6f;
        const float stepUp = allowStep && cc_.isGrounded() && walking && vertical <= 0.f ? cc_.stepOffset() : 0.f;

        float lifted = 0.f;
        if (const float up = std::max(vertical, 0.f) + stepUp; up > 0.f) {
            const Sweep s = sweep(kUp, up);
            advance(kUp, s.travel);
            lifted = s.travel;
            if (s.hit.hit) {
                if (vertical > 0.f) flags_ |= CollisionFlags::Above;
                note(s.hit, kUp);
            }
        }
        const float stepLift = std::min(lifted, stepUp);
        stepped_ = stepLift > 0.f;

        if (walking) slide(horizontal);

        if (const float down = std::max(-vertical, 0.f) + stepLift; down > 0.f) {
            const Sweep s = sweep(-kUp, down);
            if (s.hit.hit) {
                // A step only counts onto something no higher than the step offset, and not steep.
                if (stepLift > 0.f && (s.hit.point.y > feet + cc_.stepOffset() + 1e-3f ||
                                       (s.hit.normal.y < cosLimit_ && !walkableFace(s.hit))))
                    return false;
                advance(-kUp, s.travel);
                flags_ |= CollisionFlags::Below;
                note(s.hit, -kUp);
            } else {
                advance(-kUp, down);
            }
        }
        return true;
    }

    CapsuleMove result() const { return {pos_, flags_, hits_}; }
    // The step lifted the capsule into something over its head that stopped it.
    bool steppedIntoSomethingOverhead() const { return stepped_ && headHit_; }
    float levelProgress(const glm::vec3& start) const {
        return glm::length(glm::vec2(pos_.x - start.x, pos_.z - start.z));
    }

private:
    struct Sweep {
        CapsuleSweepHit hit;  // hit.hit: the capsule reached the skin of something
        float travel = 0.f;
    };

    // How far the capsule can go along dir, up to dist, keeping its skin from what it meets.
    Sweep sweep(const glm::vec3& dir, float dist) {
        Sweep s;
        s.travel = dist;
        const float probe = dist + skin_;
        CapsuleSweepHit h = w_.sweepCapsule(cc_, pos_, pos_ + dir * probe);
        if (!h.hit) return s;
        if (glm::dot(h.normal, dir) > 0.f) h.normal = -h.normal;
        const float approach = std::max(-glm::dot(dir, h.normal), 0.05f);
        const float reach = h.fraction * probe - skin_ / approach;
        if (reach >= dist) return s;
        s.travel = std::max(reach, 0.f);
        s.hit = h;
        return s;
    }

    void slide(const glm::vec3& wanted) {
        glm::vec3 remaining = wanted;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float len = glm::length(remaining);
            if (len < 1e-5f) break;
            const glm::vec3 dir = remaining / len;
            const Sweep s = sweep(dir, len);
            advance(dir, s.travel);
            if (!s.hit.hit) break;
            note(s.hit, dir);
            const glm::vec3 n = s.hit.normal;
            // Met from below, or above where the head was before the step lifted it.
            if (n.y < -0.05f || s.hit.point.y > headTop_ + skin_) headHit_ = true;
            glm::vec3 plane = n;
            if (n.y < cosLimit_) {
                // Too steep to walk on: a wall. Slide along it level, never up it.
                flags_ |= CollisionFlags::Sides;
                const glm::vec3 level(n.x, 0.f, n.z);
                if (glm::length(level) > 1e-4f) plane = glm::normalize(level);
            }
            const glm::vec3 left = dir * (len - s.travel);
            remaining = left - plane * glm::dot(left, plane);
            if (glm::dot(remaining, wanted) <= 0.f) break;  // no sliding back in a corner
        }
    }

    // A steep contact under a stepping capsule may be the edge of a step: look at the face.
    bool walkableFace(const CapsuleSweepHit& h) const {
        if (!h.object) return true;
        glm::vec3 toAxis(pos_.x - h.point.x, 0.f, pos_.z - h.point.z);
        if (glm::length(toAxis) > 1e-4f) toAxis = glm::normalize(toAxis);
        const glm::vec3 from = h.point + toAxis * 0.02f + kUp * 0.1f;
        glm::vec3 n;
        if (!w_.faceNormal(h.object, from, from - kUp * 0.2f, n)) return true;  // nothing there: an edge
        return n.y >= cosLimit_;
    }

    void advance(const glm::vec3& dir, float dist) {
        pos_ += dir * dist;
        travelled_ += dist;
    }

    void note(const CapsuleSweepHit& h, const glm::vec3& dir) {
        if (!h.collider) return;
        for (const ControllerHit& x : hits_)
            if (x.collider == h.collider) return;
        ControllerHit ch;
        ch.controller = &cc_;
        ch.collider = h.collider;
        ch.rigidbody = h.collider->attachedRigidbody();
        ch.object = &h.collider->object();
        ch.point = h.point;
        ch.normal = h.normal;
        ch.moveDirection = dir;
        ch.moveLength = travelled_;
        hits_.push_back(ch);
    }

    PhysicsWorld::Impl& w_;
    CharacterController& cc_;
    float skin_;
    float cosLimit_;
    float halfHeight_ = 0.f;
    glm::vec3 pos_{0.f};
    CollisionFlags flags_ = CollisionFlags::None;
    std::vector<ControllerHit> hits_;
    float travelled_ = 0.f;
    bool stepped_ = false;
    float headTop_ = 0.f;
    bool headHit_ = false;
};

}  // namespace

CapsuleMove moveCapsule(PhysicsWorld::Impl& w, CharacterController& cc, const glm::vec3& center,
                        const glm::vec3& displacement) {
    Mover m(w, cc);
    const glm::vec3 start = m.recover(center);
    if (!m.run(start, displacement, true)) {
        m.run(start, displacement, false);
        return m.result();
    }
    // The step lifts the head as well: under a door's lintel the lifted capsule meets the lintel
    // that the level walk passes under. Whichever gets further along the floor wins.
    if (m.steppedIntoSomethingOverhead()) {
        Mover level(w, cc);
        level.run(start, displacement, false);
        if (level.levelProgress(start) > m.levelProgress(start) + 1e-4f) return level.result();
    }
    return m.result();
}

}  // namespace rv::physics_detail
