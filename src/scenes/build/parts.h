#pragma once
// The modelling kit of the house builder: rectangles, boxes, cylinders and spheres collected
// into one mesh, one submesh per look slot in the order the slots are first used. Flat parts
// get their texture coordinates in metres, so a texture keeps its size on every part and runs
// on across neighbouring parts that share a plane.
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/mesh.h"
#include "scenes/build/slots.h"

namespace rv::scenes::build {

// A built model: its mesh and, per submesh, the slot whose material draws it.
struct Model {
    std::shared_ptr<Mesh> mesh;
    std::vector<Slot> slots;
};

// Sides of a box, for leaving out faces nobody sees.
enum Face : unsigned {
    PosX = 1u << 0,
    NegX = 1u << 1,
    PosY = 1u << 2,
    NegY = 1u << 3,
    PosZ = 1u << 4,
    NegZ = 1u << 5,
    AllFaces = 63u,
};

// The face of an axis-aligned box whose outward normal is n (an axis direction).
inline unsigned faceOf(glm::vec3 n) {
    if (n.x > 0.5f) return PosX;
    if (n.x < -0.5f) return NegX;
    if (n.y > 0.5f) return PosY;
    if (n.y < -0.5f) return NegY;
    return n.z > 0 ? PosZ : NegZ;
}

// The round shapes, made once per build and reused by every model.
struct Primitives {
    std::shared_ptr<Mesh> cylinder = Mesh::cylinder(20);
    std::shared_ptr<Mesh> sphere = Mesh::sphere(18, 12);
    std::shared_ptr<Mesh> capsule = Mesh::capsule(16, 6);
    std::shared_ptr<Mesh> roughSphere = Mesh::sphere(8, 5);  // far away, or lumpy on purpose
    std::shared_ptr<Mesh> roughCylinder = Mesh::cylinder(8);
    // For round parts a few centimetres across (knobs, handles, thin legs), where the full
    // tessellation's extra sides are below a pixel but still cost every vertex.
    std::shared_ptr<Mesh> smallCylinder = Mesh::cylinder(12);
    std::shared_ptr<Mesh> smallSphere = Mesh::sphere(10, 7);
    std::shared_ptr<Mesh> smallCapsule = Mesh::capsule(10, 3);
};

class Parts {
public:
    explicit Parts(const Primitives& primitives) : prims_(primitives) {}

    // Everything added after this also goes through m (a model turned or mirrored as a whole).
    void setFrame(const glm::mat4& m) { frame_ = m; }

    // The rectangle o, o + s, o + s + t, o + t, seen from the side where s runs right and t up.
    // Texture coordinates are the distances along s and t (metres), or uv0..uv1 when given.
    void quad(Slot slot, glm::vec3 o, glm::vec3 s, glm::vec3 t);
    void quad(Slot slot, glm::vec3 o, glm::vec3 s, glm::vec3 t, glm::vec2 uv0, glm::vec2 uv1);
    // An axis-aligned box from lo to hi with the chosen faces.
    void box(Slot slot, glm::vec3 lo, glm::vec3 hi, unsigned faces = AllFaces);
    // A box of this size about its centre, turned by Euler degrees.
    void turnedBox(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler);
    // Round shapes fill the box of `size` about `centre` (a cylinder stands along y).
    void cylinder(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler = glm::vec3(0.f));
    void sphere(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler = glm::vec3(0.f));
    void capsule(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler = glm::vec3(0.f));
    // Few-sided versions, for the garden: foliage, clouds, trunks.
    void roughSphere(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler = glm::vec3(0.f));
    void roughCylinder(Slot slot, glm::vec3 centre, glm::vec3 size, glm::vec3 euler = glm::vec3(0.f));

    bool empty() const { return slots_.empty(); }
    Model build(std::string name) const;

private:
    int submeshOf(Slot slot);
    void shape(Slot slot, const Mesh& m, const glm::mat4& local);
    // A rectangle in a local frame: positions go through m, texture coordinates stay local.
    void localQuad(Slot slot, const glm::mat4& m, glm::vec3 o, glm::vec3 s, glm::vec3 t, glm::vec2 uv0, glm::vec2 uv1,
                   bool metric);

    const Primitives& prims_;
    glm::mat4 frame_{1.f};
    MeshBuilder builder_;
    std::vector<Slot> slots_;
    Mesh scratch_;
};

}  // namespace rv::scenes::build
