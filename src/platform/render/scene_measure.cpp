// What the scene pass counts while measuring: samples shaded per draw, and the triangles the
// rasteriser really gets (facing the eye, on the screen), which the benchmarks' bare frames
// are made of.
#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/mesh.h"
#include "platform/render/scene_pass.h"

namespace rv {

void ScenePass::beginSamples() {
#ifdef GL_SAMPLES_PASSED  // OpenGL ES only says whether any sample passed: no count there
    glBeginQuery(GL_SAMPLES_PASSED, samplesQuery_.create());
#endif
}

long ScenePass::endSamples() {
#ifdef GL_SAMPLES_PASSED
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(samplesQuery_.id(), GL_QUERY_RESULT, &samples);
    return static_cast<long>(samples);
#else
    return 0;
#endif
}

long ScenePass::frontTriangles(const Item& item, const glm::mat4& viewProj) const {
    const Mesh* mesh = item.source;
    if (!mesh) return 0;
    const glm::mat4 clip = viewProj * glm::make_mat4(item.instance.model);
    // Clockwise faces are the front ones, anticlockwise for a mirrored instance (drawRun).
    const float front = item.key.mirrored ? 1.f : -1.f;
    long count = 0;
    const std::uint32_t end = std::min<std::uint32_t>(item.range.firstIndex + item.range.indexCount,
                                                      static_cast<std::uint32_t>(mesh->indices.size()));
    for (std::uint32_t i = item.range.firstIndex; i + 2 < end; i += 3) {
        glm::vec4 p[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = mesh->indices[i + static_cast<std::uint32_t>(k)];
            if (v >= mesh->positions.size()) {
                ok = false;
                break;
            }
            p[k] = clip * glm::vec4(mesh->positions[v], 1.f);
        }
        if (!ok) continue;
        // Wholly beyond one side of the view: clipped away.
        bool outside = false;
        for (int axis = 0; axis < 3 && !outside; ++axis)
            outside = (p[0][axis] > p[0].w && p[1][axis] > p[1].w && p[2][axis] > p[2].w) ||
                      (p[0][axis] < -p[0].w && p[1][axis] < -p[1].w && p[2][axis] < -p[2].w);
        if (outside) continue;
        if (p[0].w <= 0.f || p[1].w <= 0.f || p[2].w <= 0.f) {
            ++count;  // crosses the eye's plane: clipped, not culled
            continue;
        }
        const glm::vec2 a(p[0] / p[0].w), b(p[1] / p[1].w), c(p[2] / p[2].w);
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (area * front > 0.f) ++count;
    }
    return count;
}

}  // namespace rv
