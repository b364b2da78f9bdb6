/*
 * Collects flat and round parts into one mesh builder, each filed under the submesh of its look
 * slot. Quads and boxes are cut into rectangles that all go through localQuad, while round parts
 * are shared unit meshes scaled into place by shape. Both paths apply the part's own transform
 * first and then the current frame, so setFrame has to come before the parts it should move. build
 * then pairs the mesh with the slot list.
 */
#include "scenes/build/parts.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace rv::scenes::build {
namespace {

constexpr float kSmallRound = 0.12f;  // across, in metres: below it a round part takes fewer sides

// Seen from outside the box, s runs right and t runs up, and n equals -cross(s, t). A row that
// broke this would get a normal pointing into the box.
struct FaceAxes {
    Face face;
    glm::vec3 n, s, t;
};

// The same face layout as the engine's unit box, so shading and winding agree.
constexpr FaceAxes kFaces[] = {
    {NegZ, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {PosZ, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {PosX, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {NegX, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {PosY, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {NegY, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

}  // namespace

// A slot's position in the list is its submesh number, so entries may only be appended, never
// reordered or removed.
int Parts::submeshOf(Slot slot) {
    auto it = std::find(slots_.begin(), slots_.end(), slot);
    if (it != slots_.end()) return static_cast<int>(it - slots_.begin());
    slots_.push_back(slot);
    return static_cast<int>(slots_.size()) - 1;
}

void Parts::localQuad(Slot slot, const glm::mat4& m, glm::vec3 o, glm::vec3 s, glm::vec3 t, glm::vec2 uv0,
                      glm::vec2 uv1, bool metric) {
    const float ls = glm::length(s), lt = glm::length(t);
    // A side without length has no direction to normalise. Leaving before submeshOf also means
    // that a skipped rectangle adds no slot.
    if (ls < 1e-5f || lt < 1e-5f) return;
    // Bottom left, top left, top right, bottom right; the corner tests for given texture
    // coordinates and the triangle indices rely on this order.
    const glm::vec3 corners[4] = {o, o + t, o + s + t, o + s};
    const glm::vec3 n = glm::normalize(-glm::cross(s, t));
    const glm::vec3 su = s / ls, tu = t / lt;
    scratch_.positions.assign(corners, corners + 4);
    scratch_.normals.assign(4, n);
    scratch_.uvs.resize(4);
    for (int i = 0; i < 4; ++i) {
        if (metric) {
            // Measured from the local origin, not from the corner: a wall piece from x = 2 to 3.5
            // gets u from 2 to 3.5, and the next piece carries on at 3.5.
            scratch_.uvs[static_cast<size_t>(i)] = {glm::dot(corners[i], su), glm::dot(corners[i], tu)};
        } else {
            const bool right = i >= 2, top = i == 1 || i == 2;
            scratch_.uvs[static_cast<size_t>(i)] = {right ? uv1.x : uv0.x, top ? uv1.y : uv0.y};
        }
    }
    scratch_.indices = {0, 1, 2, 0, 2, 3};
    builder_.add(scratch_, frame_ * m, submeshOf(slot));
}

void Parts::quad(Slot slot, glm::vec3 o, glm::vec3 s, glm::vec3 t) {
    localQuad(slot, glm::mat4(1.f), o, s, t, {}, {}, true);
}

void Parts::quad(Slot slot, glm::vec3 o, glm::vec3 s, glm::vec3 t, glm::vec2 uv0, glm::vec2 uv1) {
    localQuad(slot, glm::mat4(1.f), o, s, t, uv0, uv1, false);
}

void Parts::box(Slot slot, glm::vec3 lo, glm::vec3 hi, unsigned faces) {
    const glm::vec3 size = hi - lo, half = size * 0.5f, c = (lo + hi) * 0.5f;
    // A flat or inside-out box adds nothing, so callers may pass a span that has shrunk to zero.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return;
    for (const FaceAxes& f : kFaces) {
        if (!(faces & f.face)) continue;
        // From the centre out to the face, then back half a side along s and t. For a box from
        // 0,0,0 to 2,1,4 the NegZ face starts at 0,0,0.
        const glm::vec3 o = c + f.n * half - f.s * half - f.t * half;
        localQuad(slot, glm::mat4(1.f), o, f.s * size, f.t * size, {}, {}, true);
    }
}

// Faces are laid out about the local origin and turned afterwards, so the texture turns with the
// box and is measured from its centre.
void Parts::turnedBox(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler) {
    const glm::mat4 m = trs(centre, euler);
    const glm::vec3 half = size * 0.5f;
    for (const FaceAxes& f : kFaces) {
        const glm::vec3 o = f.n * half - f.s * half - f.t * half;
        localQuad(slot, m, o, f.s * size, f.t * size, {}, {}, true);
    }
}

void Parts::shape(Slot slot, const Mesh& m, const glm::mat4& local) {
    builder_.add(m, frame_ * local, submeshOf(slot));
}

void Parts::cylinder(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler) {
    // Only the thickness counts: a leg 0.04 m across and 0.9 m tall is still small.
    const bool small = std::max(size.x, size.z) < kSmallRound;
    shape(slot, small ? *prims_.smallCylinder : *prims_.cylinder, trs(centre, euler, size));
}

void Parts::sphere(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler) {
    const bool small = std::max({size.x, size.y, size.z}) < kSmallRound;
    shape(slot, small ? *prims_.smallSphere : *prims_.sphere, trs(centre, euler, size));
}

void Parts::roughSphere(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler) {
    shape(slot, *prims_.roughSphere, trs(centre, euler, size));
}

void Parts::roughCylinder(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler) {
    shape(slot, *prims_.roughCylinder, trs(centre, euler, size));
}

void Parts::capsule(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler) {
    // The unit capsule is 2 m tall; size.y is the whole height wanted.
    const bool small = std::max(size.x, size.z) < kSmallRound;
    // A height of 0.9 becomes a scale of 0.45, and 2 x 0.45 is 0.9 again.
    shape(slot, small ? *prims_.smallCapsule : *prims_.capsule, trs(centre, euler, {size.x, size.y * 0.5f, size.z}));
}

Model Parts::build(std::string name) const { return {builder_.build(std::move(name)), slots_}; }

}  // namespace rv::scenes::build
