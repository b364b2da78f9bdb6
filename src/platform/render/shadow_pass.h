#pragma once
// The main light's shadow map: depth seen from the sun over a square around the camera, drawn
// again only when something in it moved, came or went (or the square or the sun moved), so a
// still room costs one texture look-up a pixel. The square moves in steps, so walking does not
// redraw the map every frame and its texels do not crawl. When the square takes one step, the
// new map is drawn into a second texture over a few frames while the last one is still used, so
// no frame pays for a whole map. When casters move in a square that stays (a door swinging),
// only the texels they covered before and cover now are drawn again.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/gl.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gl_program.h"

namespace rv {

class Camera;
class GpuCache;
class MeshRenderer;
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
    long spreads() const { return spreads_; }  // of those, maps spread over frames
    long partial() const { return partial_; }  // and maps drawn again only where casters moved
    int lastDrawCalls() const { return lastDrawCalls_; }
    long lastTriangles() const { return lastTriangles_; }

private:
    // Texels x0, y0, x1, y1 of the map (x1, y1 past the end); x0 >= x1 is none.
    using Texels = std::array<int, 4>;
    struct Caster {
        const GpuMesh* mesh;
        std::uint32_t first, count;
        float model[16];
        float normal[9];
        Texels texels;  // what it can cover
    };
    // A renderer that casts into the square, as last seen and as the front map shows it.
    struct Seen {
        const MeshRenderer* renderer;
        std::uint64_t print;  // its pose and what of it casts
        Texels texels;
    };
    struct Shown {
        std::uint64_t print = 0;
        Texels texels{};
        std::uint64_t mark = 0;
    };
    // What changed since the front map was drawn: the texels to draw again, or false when the
    // square changed or too much did.
    bool changedTexels(Texels& out);
    void remember();
    struct Map {
        GlTexture texture;
        GlFramebuffer fbo;
    };
    bool ensureMap(int size);
    bool makeMap(Map& map) const;
    // Draws part `slice` of `slices` of the casters (split by triangles) into the map, which
    // the first part clears.
    void render(const Map& map, const std::vector<Caster>& casters, const glm::mat4& clip, int slice, int slices,
                const Texels* part = nullptr);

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
        int done = 0;             // parts drawn
        std::uint64_t print = 0;  // of what it will show
    } spread_;
    std::vector<const Caster*> order_;
    std::vector<Seen> seen_;
    std::unordered_map<const MeshRenderer*, Shown> shown_;
    std::uint64_t squarePrint_ = 0, shownSquare_ = 0, mark_ = 0;
    long renders_ = 0, spreads_ = 0, partial_ = 0;
    int lastDrawCalls_ = 0;
    long lastTriangles_ = 0;
    std::vector<Caster> casters_;
    std::vector<float> upload_;
};

}  // namespace rv
