#pragma once
// Particles and lines: camera-facing quads built on the CPU each frame into one vertex
// buffer, drawn blended over the opaque scene without writing depth.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl.h"
#include "platform/render/gl_program.h"
#include "platform/render/stream_vertices.h"

namespace rv {

class RenderWorld;
class Camera;

class EffectsPass {
public:
    bool init(std::string& error);
    // Returns the number of draw calls made.
    int draw(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj);
    // Once: draws a clear quad into pixel (0,0) with each blend the effects use, so the
    // rasteriser builds their shading before the first scrub or spark needs it (and the vertex
    // buffer has its first storage). The frame must paint that pixel afresh afterwards.
    void prepare();
    bool prepared() const { return prepared_; }

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec4& color,
              bool disc);
    int flush(bool additive);

    GlProgram program_;
    StreamVertices stream_;
    bool prepared_ = false;
    GLint viewProjU_ = -1;
    std::vector<Vertex> vertices_;
};

}  // namespace rv
