/*
 * Turns a camera's transform and lens settings into matrices, and converts between world points
 * and screen pixels with them. The matrices are computed anew on each call, and both conversions
 * go through viewProjection(), so they agree with each other. The overloads without a size take
 * the view rect from the render world and shift by its corner.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/engine.h"

namespace rv {

Camera* Camera::main(const Engine& engine) {
    const RenderWorld* w = RenderWorld::of(engine);
    return w ? w->mainCamera() : nullptr;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The inverse of the object's placement: move back by the position, then turn by the
    // conjugate, which is the inverse of a unit quaternion. Scale is left out.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.f), -t.position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // The limits keep the matrix finite. A near plane of 0 becomes 0.0001, and near 10 with far 5
    // gives far 10.01.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(glm::clamp(fieldOfView, 1.f, 179.f)), std::max(aspect, 1e-4f), n, f);
}

glm::mat4 Camera::viewProjection(glm::ivec2 screen) const {
    const float aspect = static_cast<float>(std::max(screen.x, 1)) / static_cast<float>(std::max(screen.y, 1));
    return projectionMatrix(aspect) * viewMatrix();
}

glm::ivec2 Camera::screenSize() const {
    const RenderWorld* w = RenderWorld::of(engine());
    return w ? w->screenSize() : glm::ivec2(1280, 720);
}

glm::ivec4 Camera::pixelRect() const {
    const RenderWorld* w = RenderWorld::of(engine());
    return w ? w->viewRect() : glm::ivec4(0, 0, 1280, 720);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::ivec4 r = pixelRect();
    return worldToScreenPoint(world, {r.z, r.w}) + glm::vec3(r.x, r.y, 0.f);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const {
    const glm::vec4 clip = viewProjection(screen) * glm::vec4(world, 1.f);
    // w is near 0 for a point in the camera's own plane, and 1e-6 avoids the division by zero.
    // Behind the camera w is negative and mirrors x and y, so callers must check the sign of z.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const float distance = (viewMatrix() * glm::vec4(world, 1.f)).z;
    return {(ndc.x + 1.f) * 0.5f * static_cast<float>(screen.x), (ndc.y + 1.f) * 0.5f * static_cast<float>(screen.y),
            distance};
}

Ray Camera::screenPointToRay(glm::vec2 p) const {
    const glm::ivec4 r = pixelRect();
    return screenPointToRay(p - glm::vec2(r.x, r.y), {r.z, r.w});
}

Ray Camera::screenPointToRay(glm::vec2 p, glm::ivec2 screen) const {
    const glm::mat4 inv = glm::inverse(viewProjection(screen));
    const glm::vec2 ndc = p / glm::vec2(screen) * 2.f - 1.f;
    // The pixel is unprojected at both ends of the depth range, -1 and 1, and the ray starts on
    // the near plane, not at the camera. Pixel 960 of 1280 has ndc.x 0.5.
    glm::vec4 a = inv * glm::vec4(ndc, -1.f, 1.f), b = inv * glm::vec4(ndc, 1.f, 1.f);
    const glm::vec3 nearPoint = glm::vec3(a) / a.w, farPoint = glm::vec3(b) / b.w;
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->cameras().add(this, slot_);
}

void Camera::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->cameras().remove(slot_);
}

void Camera::describe(TypeBuilder<Camera>& b) {
    b.field("fieldOfView", &Camera::fieldOfView).field("depth", &Camera::depth);
}

void Light::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->lights().add(this, slot_);
}

void Light::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->lights().remove(slot_);
}

}  // namespace rv
