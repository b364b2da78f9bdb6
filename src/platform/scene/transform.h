#pragma once
// Position, rotation and scale of an object, local to its parent. Left-handed, y up, z forward,
// x right; metres and degrees. Euler angles apply z, then x, then y (R = Ry * Rx * Rz) and read
// back in [0, 360). A positive turn about y is clockwise seen from above.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace rv {

class Object;

namespace math {
glm::quat fromEuler(const glm::vec3& degrees);
// Euler angles in [0, 360) of a rotation, the inverse of fromEuler.
glm::vec3 toEuler(const glm::quat& q);
float wrapDegrees(float d);              // to [0, 360)
float deltaAngle(float from, float to);  // shortest signed difference in (-180, 180]
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
}  // namespace math

class Transform {
public:
    explicit Transform(Object& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }
    Transform* parent() const;

    // Local pose.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const { return math::toEuler(localRotation_); }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalEulerAngles(const glm::vec3& e) { setLocalRotation(math::fromEuler(e)); }
    void setLocalScale(const glm::vec3& s);

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return math::toEuler(rotation()); }
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setEulerAngles(const glm::vec3& e) { setRotation(math::fromEuler(e)); }
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 inverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

    void translate(const glm::vec3& d, bool worldSpace = false);
    // Turns by Euler degrees about local axes (or world axes).
    void rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void lookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    // Changes whenever this transform's world pose may have changed, also through a parent or
    // a new parent: every change takes a new engine-wide stamp and this is the newest stamp
    // along the parent chain, so a copied transform never matches its template's.
    std::uint64_t worldVersion() const;

    // Engine use: the parent changed, so the world pose is stale.
    void invalidate();

    // While watched (a count: each watcher adds one and takes it back), every change of the
    // world pose puts this transform on the engine's list of moved ones
    // (Engine::takeMovedTransforms).
    void watchMoves(bool on) { watchers_ += on ? 1 : -1; }

private:
    void markDirty();
    // Hands a new stamp down to every transform below, so reading worldVersion() costs no
    // walk up the parents (the physics and the renderer read it for every collider and
    // renderer, every frame).
    void stampBelow(std::uint64_t stamp);
    void noteMoved();

public:
private:
    friend class Object;
    friend class Engine;
    void copyLocalFrom(const Transform& o);

    Object* owner_;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    mutable glm::mat4 world_{1.f};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
    std::uint64_t above_ = 0;  // the newest stamp of the parents
    int watchers_ = 0;
    bool queued_ = false;  // on the engine's list of moved transforms
};

}  // namespace rv
