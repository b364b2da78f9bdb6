/*
 * Decides which cells can be seen from the eye by spreading visibility from the cell that holds it
 * through open portals in view, until a round adds nothing. Cells and portals join the world's
 * lists while enabled; update walks those lists and writes the visible flag of each cell. A mesh's
 * cell is found separately, by walking up the object tree.
 */
#include "platform/render/visibility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/engine.h"

namespace rv {

Aabb RenderCell::worldBounds() const { return bounds.transformed(transform().localToWorld()); }

void RenderCell::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->cells().add(this, slot_);
}

void RenderCell::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->cells().remove(slot_);
    // Passes no longer reach a cell that has left the list, so a hidden mark from the last one
    // would stick.
    visible_ = true;
}

bool RenderPortal::open() const {
    const Object* b = blocker.get();
    if (!b) return true;
    // The turn away from the rest pose. Its w is the cosine of half the angle: a door turned 90
    // degrees has w near 0.707, acos gives 45, doubled 90. abs is there because q and -q are the
    // same rotation, min because rounding can push w past 1, where acos fails.
    const glm::quat q = b->transform().localRotation() * glm::inverse(blockerRest);
    const float angle = glm::degrees(2.f * std::acos(std::min(1.f, std::abs(q.w))));
    return angle > openAngle;
}

Aabb RenderPortal::worldBounds() const { return bounds.transformed(transform().localToWorld()); }

// The 3x3 part drops the translation, as this is a direction; normalizing removes any scale.
// inward must not be zero.
glm::vec3 RenderPortal::worldInward() const { return glm::normalize(glm::mat3(transform().localToWorld()) * inward); }

void RenderPortal::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->portals().add(this, slot_);
}

void RenderPortal::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->portals().remove(slot_);
}

ViewVolume::ViewVolume(const glm::mat4& m) {
    // glm indexes by column first, so these gather the rows of the matrix. A point is inside the
    // left plane when x >= -w in clip space, which is dot(r3 + r0, point) >= 0; the other five
    // follow the same way.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    // With unit normals the plane equation gives a true distance, which sphereVisible compares
    // with a radius.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
}

bool ViewVolume::sphereVisible(const glm::vec3& c, float r) const {
    // Hidden only when wholly behind one plane: at distance -3 a radius of 2 is culled, a radius
    // of 4 kept.
    for (const auto& p : planes)
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    return true;
}

bool ViewVolume::boxVisible(const Aabb& b) const {
    for (const auto& p : planes) {
        // The corner furthest along the plane's normal.
        const glm::vec3 far(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z);
        // If even this corner is behind the plane, the whole box is. A box outside near an edge of
        // the volume can still pass, which errs towards drawing.
        if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

namespace {

bool contains(const Aabb& b, const glm::vec3& p) {
    return p.x >= b.min.x && p.y >= b.min.y && p.z >= b.min.z && p.x <= b.max.x && p.y <= b.max.y && p.z <= b.max.z;
}

Aabb grown(Aabb b, float d) {
    b.min -= glm::vec3(d);
    b.max += glm::vec3(d);
    return b;
}

// True when some of the box lies on the side of the plane (point, normal) the normal points to.
bool reachesBeyond(const Aabb& b, const glm::vec3& point, const glm::vec3& n) {
    const glm::vec3 far(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
    return glm::dot(far - point, n) > 0;
}

}  // namespace

RenderCell* CellVisibility::cellAt(const RenderWorld& world, const glm::vec3& eye) {
    const auto& cells = world.cells();
    // Where cells overlap, the first in the list wins.
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i]->outside && contains(cells[i]->worldBounds(), eye)) return cells[i];
    return nullptr;
}

bool CellVisibility::update(const RenderWorld& world, const glm::vec3& eye, const ViewVolume& volume) {
    const auto& cells = world.cells();
    RenderCell* start = cellAt(world, eye);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->visible_ = start == nullptr;
    if (!start) return false;
    start->visible_ = true;
    const auto& portals = world.portals();
    // Openings the eye stands in count as seen, whatever the view volume says.
    auto seen = [&](const Aabb& box) { return contains(grown(box, 0.3f), eye) || volume.boxVisible(box); };
    // A few rounds reach every cell the openings chain to; each round adds at least one.
    for (size_t round = 0; round <= cells.size(); ++round) {
        bool grew = false;
        for (size_t i = 0; i < portals.size(); ++i) {
            const RenderPortal& p = *portals[i];
            RenderCell* a = p.from.get();
            RenderCell* b = p.to.get();
            if (!a || !p.open()) continue;
            const bool aIn = a->visible_, bIn = b && b->visible_;
            // Both sides seen or both unseen leaves nothing to spread. Otherwise the view passes
            // either way, whichever side was reached first.
            if (b && aIn == bIn) continue;
            if (!b && !aIn) continue;
            const Aabb box = p.worldBounds();
            if (!seen(box)) continue;
            if (b) {
                (aIn ? b : a)->visible_ = true;
                grew = true;
                continue;
            }
            // Out through a window or an outside door: what lies beyond its plane may show.
            const glm::vec3 out = -p.worldInward();
            for (size_t c = 0; c < cells.size(); ++c) {
                RenderCell* other = cells[c];
                if (other->visible_) continue;
                if (other->outside) {
                    other->visible_ = true;
                    grew = true;
                    continue;
                }
                const Aabb ob = other->worldBounds();
                // With out = (0, 0, 1) and the opening at z = 5, a cell reaching to z = 6 gives 1
                // > 0 and counts as beyond; one ending at z = 5 does not.
                if (reachesBeyond(ob, box.center(), out) && volume.boxVisible(ob)) {
                    other->visible_ = true;
                    grew = true;
                }
            }
        }
        if (!grew) break;
    }
    return true;
}

void CellVisibility::showAll(const RenderWorld& world) {
    for (size_t i = 0; i < world.cells().size(); ++i) world.cells()[i]->visible_ = true;
}

RenderCell* CellVisibility::cellOf(const Object& o) {
    for (const Object* at = &o; at; at = at->parent()) {
        // Portals are checked before the cell on the same object, so a portal that holds its
        // contents wins there too.
        for (auto* p : at->getComponents<RenderPortal>())
            if (p->holdsContents) return nullptr;
        if (auto* c = at->getComponent<RenderCell>()) return c;
    }
    return nullptr;
}

}  // namespace rv
