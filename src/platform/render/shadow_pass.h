#pragma once
// The main light's shadow map: depth seen from the sun over a square around the camera, drawn
// again only when something in it moved, came or went (or the square or the sun moved), so a
// still room costs one texture look-up a pixel. The square moves in steps, so walking does not
// redraw the map every frame and its texels do not crawl. When the square takes one step, the
// new map is drawn into a second texture over a few frames while the last one is still used, so
// no frame pays for a whole map; anything else that changes it is drawn at once.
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
    // Frames a map of a square one step on is spread over.
    static constexpr int kSpreadFrames = 3;

    explicit ShadowPass(GpuCache& cache) : cache_(cache) {}

    bool init(std::string& error);
    // Brings the map up to date for this camera and light (direction towards the light).
    // False when shadows are off: then texture() is a map that shadows nothing.
    bool update(const RenderWorld& world, const Camera& camera, const glm::vec3& toLight);

    // World position to map coordinates (x, y) and depth (z), each 0..1.
    const glm::mat4& matrix() const { return matrix_; }
    GLuint texture() const { return on_ ? maps_[front_].texture.id() : unlit_.id(); }
    // One texel of the map, in map coordinates and in metres.
    float texel() const { return 1.f / static_cast<float>(size_ > 0 ? size_ : 1); }
    float texelMetres() const { return texelMetres_; }
    // How many maps have been drawn (whole: a spread one counts when done), and how many draws
    // the last frame's drawing took.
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
    struct Map {
        GlTexture texture;
        GlFramebuffer fbo;
    };
    bool ensureMap(int size);
    bool makeMap(Map& map) const;
    // Draws part `slice` of `slices` of the casters (split by triangles) into the map, which
    // the first part clears.
    void render(const Map& map, const std::vector<Caster>& casters, const glm::mat4& clip, int slice, int slices);

    GpuCache& cache_;
    GlProgram program_;
    GLint viewProjU_ = -1;
    Map maps_[2];
    int front_ = 0;  // the map in use
    GlTexture unlit_;
    GlBuffer instances_;
    size_t capacity_ = 0;
    int size_ = 0;
    bool on_ = false;
    glm::mat4 matrix_{1.f};
    float texelMetres_ = 0;
    std::uint64_t fingerprint_ = 0;  // of what the front map shows
    glm::vec3 frontCentre_{0.f}, frontLight_{0.f};
    // The map being drawn into the other texture.
    struct Spread {
        bool on = false;
        int done = 0;  // parts drawn
        std::uint64_t print = 0;  // of what it will show
    } spread_;
    std::vector<const Caster*> order_;
    long renders_ = 0;
    int lastDrawCalls_ = 0;
    long lastTriangles_ = 0;
    std::vector<Caster> casters_;
    std::vector<float> upload_;
};

}  // namespace rv
