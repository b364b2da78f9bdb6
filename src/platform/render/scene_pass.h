#pragma once
// The 3D part of a frame for one camera: the background, the opaque meshes batched by mesh,
// submesh and material and drawn instanced, then the transparent ones from back to front
// (runs of the same mesh and material still share a draw), then particles and lines.
// Renderers outside the view are skipped. Buffers keep their capacity from frame to frame, so a
// steady scene allocates nothing.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/effects_pass.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/mesh.h"

namespace rv {

class Camera;
class Material;
class RenderWorld;

struct ScenePassStats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;
    long triangles = 0;
};

class ScenePass {
public:
    explicit ScenePass(GpuCache& cache) : cache_(cache) {}
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool init(std::string& error);
    void draw(const RenderWorld& world, const Camera& camera, glm::ivec2 viewport);
    const ScenePassStats& stats() const { return stats_; }

private:
    struct Instance {
        float model[16];
        float normal[9];
    };
    struct Key {
        const GpuMesh* mesh;
        const Material* material;
        int submesh;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<const void*>()(k.mesh);
            h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            return h ^ (static_cast<size_t>(k.submesh) << 1) ^ static_cast<size_t>(k.mirrored);
        }
    };
    struct Batch {
        Key key{};
        SubMesh range;
        std::vector<Instance> instances;
        std::vector<float> distances;  // along the view, per instance
        float nearest = 0;
        size_t offset = 0;  // into the upload buffer, in instances
        long lastUsed = 0;
    };
    struct Transparent {
        float distance;
        Key key;
        SubMesh range;
        Instance instance;
    };

    void collect(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj);
    void clearBackground(const Camera& camera);
    void drawSky(const Camera& camera, const glm::mat4& viewProj);
    void setupFrameUniforms(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj);
    void bindMaterial(const Material* m, bool transparentPass);
    void drawRun(const Key& key, SubMesh range, size_t offset, size_t count);
    void prune();

    GpuCache& cache_;
    EffectsPass effects_;
    // Untextured and textured variants of the mesh program.
    struct MeshProgram {
        GlProgram program;
        struct {
            GLint viewProj, uvTransform, color, emission, lit, opaque, lightDir, lightColor, specular, ambient, cameraPos, fog,
                fogColor, texture;
        } u{};
    };
    MeshProgram meshPrograms_[2];
    const MeshProgram* current_ = nullptr;
    GlProgram sky_;
    GLuint instanceBuffer_ = 0, emptyVao_ = 0;
    size_t instanceCapacity_ = 0;
    std::vector<Batch> batches_;
    std::unordered_map<Key, size_t, KeyHash> batchIndex_;
    std::vector<Batch*> used_;
    std::vector<Transparent> transparent_;
    std::vector<Instance> upload_;
    std::vector<std::uint32_t> order_;
    long frame_ = 0;
    const Material* boundMaterial_ = nullptr;
    ScenePassStats stats_;
    struct {
        GLint invViewProj, top, horizon, ground;
    } skyU_{};
};

}  // namespace rv
