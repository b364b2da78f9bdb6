#pragma once
// A view into the scene: perspective with a vertical field of view in degrees, near and far
// planes, and what fills the background (a sky gradient, a plain colour, nothing but a fresh
// depth buffer, or nothing). Cameras draw in order of depth; layers outside cullingMask are
// skipped. The camera looks along its object's forward (+z).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace rv {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
};

class Camera : public ComponentT<Camera> {
public:
    enum class Clear { Sky, SolidColor, DepthOnly, Nothing };

    float fieldOfView = 60.f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 500.f;
    int depth = 0;
    int cullingMask = ~0;
    Clear clearFlags = Clear::Sky;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    glm::vec3 skyTopColor{0.33f, 0.55f, 0.86f};
    glm::vec3 skyHorizonColor{0.78f, 0.86f, 0.94f};
    glm::vec3 skyGroundColor{0.42f, 0.4f, 0.38f};

    // The main camera of the engine's render world (see RenderWorld::mainCamera).
    static Camera* main(const Engine& engine);

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 viewProjection(glm::ivec2 screen) const;
    // Screen pixels (origin bottom left) and, in z, the distance in front of the camera; z < 0
    // means the point is behind it. Without a size given, the picture is where the render world
    // draws it (its view rect: letterboxed in a portrait window).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const;
    Ray screenPointToRay(glm::vec2 screenPoint) const;
    Ray screenPointToRay(glm::vec2 screenPoint, glm::ivec2 screen) const;
    glm::ivec2 screenSize() const;
    // The screen rect the picture fills (x, y, width, height).
    glm::ivec4 pixelRect() const;

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<Camera>& b);

private:
    friend class RenderWorld;
    MemberSlot slot_;
};

// A directional light along its object's forward, with a colour and intensity. The scene's
// ambient light is in RenderWorld::settings().
class Light : public ComponentT<Light> {
public:
    glm::vec3 color{1.f, 0.97f, 0.92f};
    float intensity = 1.f;
    float specular = 0.25f;  // strength of the soft highlight

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderWorld;
    MemberSlot slot_;
};

}  // namespace rv
