// Rays through the world's static index against a plain reference: every box and sphere of a
// random world tested one by one, in double precision. Covers the tree as built, the changes it
// takes between builds (moved, removed and new colliders), and a rebuild after many moves.
#include "physics_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>

namespace rv::test {
namespace {

// Small fixed generator, so the world is the same on every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    float uniform(float lo, float hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    int below(int n) { return std::min(n - 1, static_cast<int>(uniform(0.f, static_cast<float>(n)))); }
    glm::vec3 inBox(const glm::vec3& lo, const glm::vec3& hi) {
        return {uniform(lo.x, hi.x), uniform(lo.y, hi.y), uniform(lo.z, hi.z)};
    }
    glm::vec3 direction() {
        for (;;) {
            const glm::vec3 v = inBox(glm::vec3(-1.f), glm::vec3(1.f));
            if (glm::length(v) > 0.1f && glm::length(v) <= 1.f) return v;
        }
    }

private:
    std::uint32_t state_;
};

struct Shape {
    Object* object = nullptr;
    Collider* collider = nullptr;
    bool sphere = false;
    glm::dvec3 half{0.0};  // boxes
    double radius = 0.0;   // spheres
    bool live = true;
};

struct RefHit {
    const Shape* shape = nullptr;
    double distance = 0.0;
    glm::dvec3 normal{0.0};
};

// Ray (unit direction) against one shape; a ray starting inside a shape misses it.
std::optional<RefHit> hitShape(const Shape& s, const glm::dvec3& origin, const glm::dvec3& dir, double length) {
    const glm::dvec3 centre(s.object->transform().position());
    if (s.sphere) {
        const glm::dvec3 m = origin - centre;
        const double c = glm::dot(m, m) - s.radius * s.radius, b = glm::dot(m, dir);
        if (c <= 0.0 || b >= 0.0 || b * b - c < 0.0) return std::nullopt;
        const double t = -b - std::sqrt(b * b - c);
        if (t > length) return std::nullopt;
        return RefHit{&s, t, glm::normalize(m + dir * t)};
    }
    const glm::dquat q(s.object->transform().rotation());
    const glm::dvec3 o = glm::conjugate(q) * (origin - centre), d = glm::conjugate(q) * dir;
    double enter = -1e300, exit = 1e300;
    glm::dvec3 n(0.0);
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(o[i]) > s.half[i]) inside = false;
        if (std::abs(d[i]) < 1e-12) {
            if (std::abs(o[i]) > s.half[i]) return std::nullopt;
            continue;
        }
        const double t1 = (-s.half[i] - o[i]) / d[i], t2 = (s.half[i] - o[i]) / d[i];
        if (std::min(t1, t2) > enter) {
            enter = std::min(t1, t2);
            n = glm::dvec3(0.0);
            n[i] = d[i] > 0.0 ? -1.0 : 1.0;
        }
        exit = std::min(exit, std::max(t1, t2));
    }
    if (inside || enter > exit || enter < 0.0 || enter > length) return std::nullopt;
    return RefHit{&s, enter, q * n};
}

struct RayReference : PhysicsFixture {
    std::vector<Shape> shapes;
    Dice dice{20240611u};
    const glm::vec3 lo{-8, -2, -8}, hi{8, 5, 8};
    const int layers[5] = {Layers::Default, TestLayers::Objects, TestLayers::Walls, TestLayers::Floor,
                           TestLayers::Furniture};

    void addShape() {
        Shape s;
        Object& o = engine.createObject("shape" + std::to_string(shapes.size()));
        o.setLayer(layers[dice.below(5)]);
        o.transform().setPosition(dice.inBox(lo, hi));
        s.object = &o;
        s.sphere = dice.below(3) == 0;
        if (s.sphere) {
            const float r = dice.uniform(0.1f, 1.2f);
            s.radius = r;
            s.collider = &o.addComponent<SphereCollider>(r);
        } else {
            const glm::vec3 size = dice.inBox(glm::vec3(0.1f), glm::vec3(3.f));
            if (dice.below(2)) o.transform().setEulerAngles(dice.inBox(glm::vec3(-180.f), glm::vec3(180.f)));
            s.half = glm::dvec3(size) * 0.5;
            s.collider = &o.addComponent<BoxCollider>(size);
        }
        s.collider->setTrigger(dice.below(8) == 0);
        shapes.push_back(s);
    }

    std::vector<RefHit> referenceHits(const glm::vec3& origin, const glm::vec3& dir, float length, int mask,
                                      bool triggers) const {
        std::vector<RefHit> out;
        const glm::dvec3 o(origin), d = glm::normalize(glm::dvec3(dir));
        for (const Shape& s : shapes) {
            if (!s.live || !((mask >> s.object->layer()) & 1) || (!triggers && s.collider->isTrigger())) continue;
            if (auto h = hitShape(s, o, d, length)) out.push_back(*h);
        }
        std::sort(out.begin(), out.end(), [](const RefHit& a, const RefHit& b) { return a.distance < b.distance; });
        return out;
    }

    // Casts a few hundred random rays with assorted masks, with and without triggers, and
    // checks the nearest hit and the full list against the reference.
    void checkRays(int count) {
        const int masks[] = {~0, Layers::mask({"Objects"}), Layers::mask({"Objects", "Furniture"}),
                             Layers::mask({"Walls", "Floor"}), ~Layers::mask({"Objects"})};
        for (int i = 0; i < count; ++i) {
            const glm::vec3 origin = dice.inBox(lo, hi);
            glm::vec3 dir = dice.direction();
            // Some rays run along the axes: no motion at all on one or two of them.
            if (i % 4 == 0) dir[dice.below(3)] = 0.f;
            if (i % 8 == 0) dir[dice.below(3)] = 0.f;
            if (glm::length(dir) < 0.05f) dir = {0, -1, 0};
            const float length = dice.uniform(2.f, 25.f);
            const int mask = masks[dice.below(5)];
            const bool triggers = dice.below(2) == 0;
            SCOPED_TRACE("ray " + std::to_string(i));
            const std::vector<RefHit> want = referenceHits(origin, dir, length, mask, triggers);

            const auto got = world->raycast(origin, dir, length, mask, triggers);
            ASSERT_EQ(got.has_value(), !want.empty());
            if (got) {
                // Two hits closer together than rounding can tell apart may come either way.
                const bool tied = want.size() > 1 && want[1].distance - want[0].distance < 1e-4;
                if (!tied) {
                    EXPECT_EQ(got->collider, want[0].shape->collider);
                    EXPECT_GT(glm::dot(glm::dvec3(got->normal), want[0].normal), 0.999);
                }
                EXPECT_NEAR(got->distance, want[0].distance, 1e-3);
                const glm::vec3 point = origin + glm::normalize(dir) * got->distance;
                EXPECT_LT(glm::length(got->point - point), 1e-3f);
            }

            const auto all = world->raycastAll(origin, dir, length, mask, triggers);
            ASSERT_EQ(all.size(), want.size());
            for (size_t k = 0; k < all.size(); ++k) {
                EXPECT_NEAR(all[k].distance, want[k].distance, 1e-3);
                const bool tied = (k > 0 && want[k].distance - want[k - 1].distance < 1e-4) ||
                                  (k + 1 < want.size() && want[k + 1].distance - want[k].distance < 1e-4);
                if (!tied) {
                    EXPECT_EQ(all[k].collider, want[k].shape->collider);
                }
            }
        }
    }
};

TEST_F(RayReference, NearestHitAndFullListMatchEveryShapeTestedInTurn) {
    for (int i = 0; i < 300; ++i) addShape();
    engine.tick(0.01f);
    checkRays(300);

    // A few changes, below what makes the index rebuild: moved, removed and new colliders.
    for (int i = 0; i < 12; ++i) {
        Shape& s = shapes[static_cast<size_t>(dice.below(300))];
        s.object->transform().setPosition(dice.inBox(lo, hi));
    }
    for (int i = 0; i < 10; ++i) addShape();
    engine.tick(0.01f);
    for (int i = 0; i < 6; ++i) {
        Shape& s = shapes[static_cast<size_t>(dice.below(static_cast<int>(shapes.size())))];
        s.collider->setEnabled(false);
        s.live = false;
    }
    checkRays(200);

    // Enough moves that the tree is built again.
    for (int i = 0; i < 150; ++i) {
        Shape& s = shapes[static_cast<size_t>(dice.below(static_cast<int>(shapes.size())))];
        s.object->transform().setPosition(dice.inBox(lo, hi));
    }
    engine.tick(0.01f);
    checkRays(200);
}

using RayTies = PhysicsFixture;

// Equally near hits go to the collider that joined the world first, whatever its layer or the
// shape of the index, so raycast agrees with the head of raycastAll.
TEST_F(RayTies, EquallyNearHitsGoToTheEarlierCollider) {
    // Both front faces at z = 2.5; the later one is a trigger on a lower layer.
    Object& first = box("first", {0, 0, 3}, {1, 1, 1}, TestLayers::Furniture);
    box("second", {0, 0, 3.5f}, {2, 2, 2}, Layers::Default, true);
    const glm::vec3 forward(0, 0, 1);

    auto hit = world->raycast({0, 0, 0}, forward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &first);
    EXPECT_FLOAT_EQ(hit->distance, 2.5f);
    auto all = world->raycastAll({0, 0, 0}, forward, 10);
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(all[0].distance, all[1].distance) << "the case needs a true tie";
    EXPECT_EQ(all[0].object, &first);
}

}  // namespace
}  // namespace rv::test
