#pragma once
// Furniture modelled from boxes, cylinders and spheres. A model fills the piece's size: x is the
// width, y the height from the floor, z the depth, centred on the footprint, front towards +z.
// The first submesh is the piece's own look (the part a furniture copy tints green or red).
#include <cstdint>

#include <glm/fwd.hpp>

#include "scenes/build/parts.h"
#include "scenes/house/house_data.h"

namespace rv::scenes::build {

Model furnitureModel(const Primitives& prims, house::FurnitureKind kind, glm::vec3 size);

namespace furniture {

// A small repeatable random sequence, so books and leaves come out the same on every build.
class Sequence {
public:
    explicit Sequence(glm::vec3 seed);
    float next();  // 0..1
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// Four legs at the corners of a w x d footprint, inset, from y0 to y1.
void legs(Parts& p, Slot slot, float w, float d, float inset, float thick, float y0, float y1, bool round = false);
// A drawer or door front on the +z face (its plane at z), with a gap all round.
void front(Parts& p, Slot slot, float x0, float x1, float y0, float y1, float z, float gap = 0.004f);
void knob(Parts& p, glm::vec3 at, float size = 0.022f);
// A bar handle on a +z face, lying along x (or standing along y).
void bar(Parts& p, glm::vec3 centre, float length, bool upright);
// Books standing on a shelf between x0 and x1, from y with at most `room` of height.
void books(Parts& p, Sequence& seq, float x0, float x1, float y, float room, float z0, float z1, float fill);

// Model makers by group.
void bed(Parts& p, glm::vec3 s);
void nightstand(Parts& p, glm::vec3 s);
void wardrobe(Parts& p, glm::vec3 s);
void dresser(Parts& p, glm::vec3 s);
void desk(Parts& p, glm::vec3 s);
void chair(Parts& p, glm::vec3 s);
void sofa(Parts& p, glm::vec3 s, bool single);
void coffeeTable(Parts& p, glm::vec3 s);
void table(Parts& p, glm::vec3 s);
void tvStand(Parts& p, glm::vec3 s);
void bookcase(Parts& p, glm::vec3 s, bool open);
void cabinet(Parts& p, glm::vec3 s);
void plant(Parts& p, glm::vec3 s);
void lamp(Parts& p, glm::vec3 s);
void rug(Parts& p, glm::vec3 s);
void kitchenCounter(Parts& p, glm::vec3 s);
void stove(Parts& p, glm::vec3 s);
void fridge(Parts& p, glm::vec3 s);
void sink(Parts& p, glm::vec3 s);
void bathtub(Parts& p, glm::vec3 s);
void toilet(Parts& p, glm::vec3 s);

}  // namespace furniture
}  // namespace rv::scenes::build
