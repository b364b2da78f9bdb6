#pragma once
// The main light's shadow map: depth seen from the sun over a square around the camera, drawn
// again only when something in it moved, came or went (or the square or the sun moved), so a
// still room costs one texture look-up a pixel. The square moves in steps, so walking does not
// redraw the map every frame and its texels do not crawl.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gl_program.h"

namespace rv {

class Camera;
class GpuCache;
class RenderWorld;
struct GpuMesh;

class ShadowPass {
public:
    explicit ShadowPass(GpuCache& cache) : cache_(cache) {}

    bool init(std::string& error);
    // Brings the map up to date for this camera and light (direction towards the light).
    // False when shadows are off: then texture() is a map that shadows nothing.
    bool update(const RenderWorld& world, const Camera& camera, const glm::vec3& toLight);

    // World position to map coordinates (x, y) and depth (z), each 0..1.
    const glm::mat4& matrix() const { return matrix_; }
    GLuint texture() const { return on_ ? map_.id() : unlit_.id(); }
    // One texel of the map, in map coordinates and in metres.
    float texel() const { return 1.f / static_cast<float>(size_ > 0 ? size_ : 1); }
    float texelMetres() const { return texelMetres_; }
    // How many times the map has been drawn, and how many draws the last drawing took.
    long renders() const { return renders_; }
    int lastDrawCalls() const { return lastDrawCalls_; }
    long lastTriangles() const { return lastTriangles_; }

private:
    struct Caster {
        const GpuMesh* mesh;
        std::uint32_t first, count;
        float model[16];
        float normal[9];
    };
    bool ensureMap(int size);
    void render(const std::vector<Caster>& casters, const glm::mat4& clip);

    GpuCache& cache_;
    GlProgram program_;
    GLint viewProjU_ = -1;
    GlTexture map_, unlit_;
    GlFramebuffer fbo_;
    GlBuffer instances_;
    size_t capacity_ = 0;
    int size_ = 0;
    bool on_ = false;
    glm::mat4 matrix_{1.f};
    float texelMetres_ = 0;
    std::uint64_t fingerprint_ = 0;
    long renders_ = 0;
    int lastDrawCalls_ = 0;
    long lastTriangles_ = 0;
    std::vector<Caster> casters_;
    std::vector<float> upload_;
};

}  // namespace rv
