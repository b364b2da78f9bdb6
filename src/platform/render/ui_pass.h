#pragma once
// The UI over the 3D view: the UI system's draw list (canvases by sort order, graphics in
// drawing order) as textured quads in screen pixels. Images: simple (with preserved aspect),
// nine-slice, filled horizontally, vertically or radially. Texts: glyphs from the atlas placed
// by the computed layout. Scratch surfaces: the dirt picture with its erase mask as alpha.
// Consecutive quads with the same texture, mask and clip go in one draw; clip rects become
// scissor rects.
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl_program.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/stream_vertices.h"
#include "platform/ui/rect.h"

namespace rv {

class UiSystem;
class Image;
class Text;
class ScratchCard;
class ScratchMask;
struct UiDrawItem;

class UiPass {
public:
    UiPass(GpuCache& cache, GlyphAtlas& glyphs) : cache_(cache), glyphs_(glyphs) {}
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool init(std::string& error);
    // Returns the number of draw calls.
    int draw(UiSystem& ui, glm::ivec2 viewport);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, mu, mv;
    };
    // The rect as a parallelogram: a point at fractions (fu, fv) of it.
    struct Frame {
        glm::vec2 origin, across, up;
        glm::vec2 at(float fu, float fv) const { return origin + across * fu + up * fv; }
    };
    struct Command {
        GLuint texture, mask;
        bool clipped;
        Rect clip;
        GLint first;
        GLsizei count;
    };
    void begin(GLuint texture, GLuint mask, const UiDrawItem& item);
    // A quad over fractions [u0, u1] x [v0, v1] of the frame with texture coordinates t.
    void quad(const Frame& f, glm::vec4 frac, glm::vec4 tex, glm::vec4 color, bool snap = false);
    void triangle(const Frame& f, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color);
    void image(const Image& img, const Frame& f, glm::vec2 localSize, const UiDrawItem& item);
    void sliced(const Image& img, const Frame& f, glm::vec2 localSize, glm::vec4 color);
    void radial(const Image& img, const Frame& f, glm::vec4 color);
    void text(const Text& t, const Frame& f, glm::vec2 localSize, const UiDrawItem& item);
    void scratch(const ScratchCard& card, const Frame& f, const UiDrawItem& item);
    GLuint maskTexture(const ScratchMask& mask);

    GpuCache& cache_;
    GlyphAtlas& glyphs_;
    // Two builds of the UI shader: plain, and with the erase mask (scratch surfaces), so the
    // plain one, nearly all of the UI, neither branches nor samples a second texture.
    struct Program {
        GlProgram program;
        GLint screen = -1, texture = -1, mask = -1;
    };
    Program plain_, masked_;
    StreamVertices stream_;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    struct MaskTexture {
        GlTexture texture;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    std::unordered_map<const ScratchMask*, MaskTexture> masks_;
    long frame_ = 0;
};

}  // namespace rv
