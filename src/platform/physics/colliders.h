#pragma once
// The concrete colliders: box, sphere, capsule and a triangle mesh given by the caller.
#include <vector>

#include "platform/physics/collider.h"

namespace rv {

class BoxCollider : public ComponentT<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.f))
        : size_(size), center_(center) {}

    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& s);
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c);

    ShapeDesc shapeDesc() const override;
    static void describe(TypeBuilder<BoxCollider>& b);

private:
    glm::vec3 size_{1.f};
    glm::vec3 center_{0.f};
};

class SphereCollider : public ComponentT<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.f))
        : radius_(radius), center_(center) {}

    float radius() const { return radius_; }
    void setRadius(float r);
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c);

    ShapeDesc shapeDesc() const override;
    static void describe(TypeBuilder<SphereCollider>& b);

private:
    float radius_ = 0.5f;
    glm::vec3 center_{0.f};
};

class CapsuleCollider : public ComponentT<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1)
        : radius_(radius), height_(height), direction_(direction) {}

    float radius() const { return radius_; }
    void setRadius(float r);
    // End to end, caps included; never less than twice the radius.
    float height() const { return height_; }
    void setHeight(float h);
    // Axis of the capsule in local space: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void setDirection(int axis);
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c);

    ShapeDesc shapeDesc() const override;
    static void describe(TypeBuilder<CapsuleCollider>& b);

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
    glm::vec3 center_{0.f};
};

// Triangles in local space. On a static object the mesh is used as it is; under a rigid body,
// or when convex is set, its convex hull is used instead (moving concave meshes are not simulated).
class MeshCollider : public ComponentT<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<int> indices) {
        setMesh(std::move(vertices), std::move(indices));
    }

    // Three indices per triangle; indices out of range drop their triangle.
    void setMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void setConvex(bool on);

    ShapeDesc shapeDesc() const override;
    static void describe(TypeBuilder<MeshCollider>& b);

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

}  // namespace rv
