#pragma once
// The GPU copies of textures and meshes, made on first use and refreshed when their version
// changes. Entries whose asset has gone are dropped by collect().
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "platform/core/assets.h"
#include "platform/render/gl.h"
#include "platform/render/gl_objects.h"
#include "platform/render/mesh.h"
#include "platform/render/vertex_layout.h"

namespace rv {

struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vbo, ibo;
    std::uint64_t version = 0;
    glm::vec3 center{0.f};  // bounding sphere in mesh space
    float radius = 0;
    int indexCount = 0;
};

// A mesh vertex as uploaded: position, normal, uv.
const VertexLayout& meshVertexLayout();
// An instance of a mesh: the model matrix's columns and the normal matrix's, 25 floats.
const VertexLayout& meshInstanceLayout();
inline constexpr std::size_t kInstanceFloats = 25;

class GpuCache {
public:
    GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // The texture's GL name, uploaded or refreshed as needed; the white texture for null.
    GLuint texture(const std::shared_ptr<Texture2D>& t);
    GLuint texture(const Texture2D* t);
    GLuint whiteTexture() const { return white_.id(); }
    // Null for a missing or empty mesh. The VAO's instance attributes are set per draw.
    const GpuMesh* mesh(const std::shared_ptr<Mesh>& m);

    // Frees the copies of assets that no longer exist.
    void collect();

private:
    struct TexEntry {
        std::weak_ptr<Texture2D> owner;
        GlTexture texture;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        bool repeat = true, filter = true;
    };
    struct MeshEntry {
        std::weak_ptr<Mesh> owner;
        GpuMesh gpu;
    };
    void upload(TexEntry& e, const Texture2D& t);
    void upload(GpuMesh& g, const Mesh& m);

    GlTexture white_;
    std::unordered_map<const Texture2D*, TexEntry> textures_;
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
};

}  // namespace rv
