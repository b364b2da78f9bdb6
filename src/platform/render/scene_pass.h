#pragma once
// The 3D part of a frame for one camera: the shadow map when it is due, the background, the
// opaque meshes strictly from front to back (runs of the same mesh and material share an
// instanced draw), the sky where they left room, the transparent ones from back to front,
// the look target's glow, then particles and lines. Renderers outside the view, or in rooms
// the view cannot reach (visibility.h), are skipped. Buffers keep their capacity from frame
// to frame, so a steady scene allocates nothing.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/effects_pass.h"
#include "platform/render/gl_objects.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/mesh.h"
#include "platform/render/shadow_pass.h"

namespace rv {

class Camera;
class Material;
class RenderWorld;

struct ScenePassStats {
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;      // outside the view
    int cellCulled = 0;  // in a room the view cannot reach
    long triangles = 0;
    int glowDraws = 0;
    bool shadowsOn = false;
    // Only while measuring (ScenePass::measure): the fragments that reached shading, by what
    // shaded them (opaque meshes with and without a texture, blended ones, the glow, the sky
    // and particles), and the triangles that face the eye and reach the screen.
    long texturedFragments = 0, plainFragments = 0, blendedFragments = 0, glowFragments = 0, otherFragments = 0;
    long frontTriangles = 0, texturedFrontTriangles = 0;
};

class ScenePass {
public:
    explicit ScenePass(GpuCache& cache) : cache_(cache), shadows_(cache) {}
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool init(std::string& error);
    void draw(const RenderWorld& world, const Camera& camera, glm::ivec2 viewport);
    const ScenePassStats& stats() const { return stats_; }
    // Counts what each frame shades and rasterises (a GL query that waits on every draw, and
    // the triangles gone through on the processor: for benchmarks, not for play).
    bool measure = false;
    const ShadowPass& shadows() const { return shadows_; }

private:
    struct Instance {  // as meshInstanceLayout reads it
        float model[16];
        float normal[9];
    };
    static_assert(sizeof(Instance) == kInstanceFloats * sizeof(float));
    struct Key {
        const GpuMesh* mesh;
        const Material* material;
        int submesh;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct Item {
        float distance;
        Key key;
        SubMesh range;
        Instance instance;
        const Mesh* source = nullptr;
        bool glows = false;  // the look target, whose glow its own draw adds
    };

    void collect(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj);
    void clearBackground(const Camera& camera);
    void drawSky(const Camera& camera, const glm::mat4& viewProj);
    void setupFrameUniforms(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj);
    void bindMaterial(const Material* m, bool transparentPass, bool glowing = false);
    void drawRun(const Key& key, SubMesh range, size_t offset, size_t count);
    // Draws the items in order from upload offset `start`, a draw per run of one key.
    void drawItems(const std::vector<Item>& items, size_t start, bool transparentPass);
    void drawGlow(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj, size_t start);
    // Draws each look not yet drawn by this pass once, in every pass it can be drawn in, into a
    // single pixel the frame then covers: textures upload and the rasteriser compiles its shader
    // variants when a house is built, not the first time a player looks that way.
    void prepare(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProj, size_t start);
    // Measuring (scene_measure.cpp): a sample count around a draw, and an item's triangles that
    // face the eye and reach the screen.
    void beginSamples();
    long endSamples();
    long frontTriangles(const Item& item, const glm::mat4& viewProj) const;

    GpuCache& cache_;
    EffectsPass effects_;
    ShadowPass shadows_;
    // The mesh program's variants: bit 0 textured, bit 1 lit per pixel, bit 2 fogged (built
    // the first time a frame has fog), bit 3 the look target with its glow added in the same
    // fragment (not with fog: there the glow pass draws it over it).
    struct MeshProgram {
        GlProgram program;
        struct {
            GLint viewProj, uvTransform, color, emission, lit, opaque, lightDir, lightColor, specular, ambient,
                cameraPos, fog, fogColor, texture, shadowMap, shadowMatrix, shadowBias, shadowSoft, glow;
        } u{};
    };
    static constexpr int kMeshVariants = 16, kFogBit = 4, kGlowBit = 8;
    bool buildMeshPrograms(std::initializer_list<int> variants, std::string& error);
    MeshProgram meshPrograms_[kMeshVariants];
    const MeshProgram* current_ = nullptr;
    GlProgram sky_, glow_;
    GlBuffer instanceBuffer_;
    GlVertexArray emptyVao_;
    GlQuery samplesQuery_;
    glm::mat4 viewProj_{1.f};
    size_t instanceCapacity_ = 0;
    std::vector<Item> opaque_, transparent_, glowing_, beaconing_, unprepared_;
    std::uint32_t passId_ = 0;
    std::vector<Instance> upload_;
    const Material* boundMaterial_ = nullptr;
    bool allPixelLit_ = false;
    int fogVariant_ = 0;
    bool foldGlow_ = true;
    ScenePassStats stats_;
    struct {
        GLint invViewProj, top, horizon, ground;
    } skyU_{};
    struct {
        GLint viewProj, cameraPos, glow, uvTransform, texture, coverage;
    } glowU_{};
};

}  // namespace rv
