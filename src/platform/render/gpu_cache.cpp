/*
 * Keeps GL copies of textures and meshes, found by the address of the CPU object and uploaded
 * again when its version differs from the one stored. Entries hold their owner weakly, so the
 * cache keeps nothing alive and can tell a new object at a reused address from the old one.
 * texture() and mesh() upload on demand, while collect() drops entries whose owner is gone.
 * Unusable textures come back as a white pixel and unusable meshes as null, so callers have to
 * check only the meshes.
 */
#include "platform/render/gpu_cache.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

namespace rv {

// Eight floats a vertex, 32 bytes: position at 0, normal at 12, uv at 24. The mesh upload writes
// its floats in this same order, so the two must change together.
const VertexLayout& meshVertexLayout() {
    static const VertexLayout layout(
        8 * sizeof(float),
        {{"aPosition", 0, 3, 0}, {"aNormal", 1, 3, 3 * sizeof(float)}, {"aUv", 2, 2, 6 * sizeof(float)}});
    return layout;
}

// An attribute holds at most four floats, so the model matrix takes four locations and the normal
// matrix three. The offsets end at 22 + 3 = 25 floats per instance.
const VertexLayout& meshInstanceLayout() {
    constexpr std::size_t f = sizeof(float);
    static const VertexLayout layout(kInstanceFloats * f,
                                     {{"iModel0", 3, 4, 0},
                                      {"iModel1", 4, 4, 4 * f},
                                      {"iModel2", 5, 4, 8 * f},
                                      {"iModel3", 6, 4, 12 * f},
                                      {"iNormal0", 7, 3, 16 * f},
                                      {"iNormal1", 8, 3, 19 * f},
                                      {"iNormal2", 9, 3, 22 * f}},
                                     true);
    return layout;
}
namespace {

// The next mip level: each pixel the mean of the 2 x 2 it stands for (the last row or column
// of an odd size counts twice), rounded to nearest.
void halve(const std::uint8_t* src, int w, int h, std::vector<std::uint8_t>& out, int& ow, int& oh) {
    // Sizes round down but stop at 1: 8 x 1 becomes 4 x 1, and the row clamp below then reads the
    // single row twice.
    ow = std::max(1, w / 2);
    oh = std::max(1, h / 2);
    out.resize(static_cast<size_t>(ow) * oh * 4);
    for (int y = 0; y < oh; ++y) {
        const std::uint8_t* r0 = src + static_cast<size_t>(std::min(2 * y, h - 1)) * w * 4;
        const std::uint8_t* r1 = src + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * 4;
        std::uint8_t* o = out.data() + static_cast<size_t>(y) * ow * 4;
        for (int x = 0; x < ow; ++x) {
            const size_t a = static_cast<size_t>(std::min(2 * x, w - 1)) * 4,
                         b = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * 4;
            // Adding 2 before dividing by 4 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44
            // / 4 gives 11.
            for (int c = 0; c < 4; ++c)
                o[x * 4 + c] = static_cast<std::uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
    }
}

}  // namespace

GpuCache::GpuCache() {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.create());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // GL's default minifying filter expects mip levels, and without them this one-level texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GpuCache::upload(TexEntry& e, const Texture2D& t) {
    // Has to be read before create() below gives the entry its name. New or resized textures get
    // fresh storage; otherwise the pixels are replaced in place.
    const bool fresh = !e.texture;
    glBindTexture(GL_TEXTURE_2D, e.texture.create());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (fresh || e.width != t.width || e.height != t.height)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
    else glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
    // Mip levels keep shrunken pictures calm and make sampling cheaper on the software
    // rasteriser; unfiltered textures (pixel art, masks) skip them. They are made here: the
    // software rasteriser's own mipmap generation took a fifth of a second for the splash.
    if (t.filter) {
        // Halves until both sides are 1: a 256 x 64 picture gets levels 1 to 8, the last few being
        // 4 x 1, 2 x 1 and 1 x 1.
        int w = t.width, h = t.height, level = 0;
        const std::uint8_t* src = t.pixels.data();
        std::vector<std::uint8_t> a, b;
        while (w > 1 || h > 1) {
            int nw, nh;
            halve(src, w, h, a, nw, nh);
            ++level;
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, a.data());
            // After the swap the finished level sits in b and is the next source, while a is free
            // to be written, so halve() never reads and writes the same buffer.
            a.swap(b);
            src = b.data();
            w = nw;
            h = nh;
        }
        // Tells GL the last level that exists; a mipmapped texture with levels missing below its
        // maximum would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    t.filter ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);  // bilinear: trilinear costs twice
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.filter ? GL_LINEAR : GL_NEAREST);
    e.version = t.version;
    e.width = t.width;
    e.height = t.height;
    e.repeat = t.repeat;
    e.filter = t.filter;
}

GLuint GpuCache::texture(const std::shared_ptr<Texture2D>& t) {
    // A pixel buffer shorter than width x height x 4 bytes also gets white, as uploading it would
    // read past its end.
    if (!t || t->width <= 0 || t->height <= 0 || t->pixels.size() < static_cast<size_t>(t->width) * t->height * 4)
        return white_.id();
    TexEntry& e = textures_[t.get()];
    // The same address may belong to a new texture once the old one is gone.
    if (e.texture && e.owner.lock() != t) e.version = 0;
    // Stored only after the check above, which needs the previous owner.
    e.owner = t;
    // Wrap and filter are set during the upload, and the filter decides whether mip levels exist,
    // so a change in either uploads again even with the same version.
    if (e.version != t->version || e.repeat != t->repeat || e.filter != t->filter) upload(e, *t);
    return e.texture.id();
}

// A bare pointer can only find a texture that has already come through the shared_ptr overload;
// anything else gives white. Locking the owner keeps it alive while it is brought up to date.
GLuint GpuCache::texture(const Texture2D* t) {
    if (!t) return white_.id();
    auto it = textures_.find(t);
    if (it != textures_.end()) {
        if (auto sp = it->second.owner.lock()) return texture(sp);
    }
    return white_.id();
}

void GpuCache::upload(GpuMesh& g, const Mesh& m) {
    const size_t n = m.positions.size();
    std::vector<float> data;
    data.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = m.positions[i];
        // Missing normals point straight up and missing uvs are 0, so partly filled meshes still
        // give eight floats per vertex.
        const glm::vec3 nn = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.f);
        data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y});
    }
    // The vertex array goes first because it records the index buffer binding and the attribute
    // pointers made while it is bound.
    glBindVertexArray(g.vao.create());
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo.create());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo.create());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    meshVertexLayout().enable();
    meshVertexLayout().point();
    // The instance inputs are pointed per draw.
    meshInstanceLayout().enable();
    glBindVertexArray(0);
    const Aabb b = m.bounds();
    g.center = b.center();
    // Half the box's diagonal, so the sphere reaches its corners: a 2 x 2 x 1 box has a diagonal
    // of 3 and a radius of 1.5.
    g.radius = glm::length(b.size()) * 0.5f;
    g.indexCount = static_cast<int>(m.indices.size());
    g.version = m.version;
}

const GpuMesh* GpuCache::mesh(const std::shared_ptr<Mesh>& m) {
    if (!m || m->indices.empty() || m->positions.empty()) return nullptr;
    MeshEntry& e = meshes_[m.get()];
    // The same test for a reused address as in texture(), made before the owner is replaced.
    if (e.gpu.vao && e.owner.lock() != m) e.gpu.version = 0;
    e.owner = m;
    if (e.gpu.version != m->version) upload(e.gpu, *m);
    return &e.gpu;
}

// erase() returns the next entry, so the loops step forward only when they keep one. The context
// must be current, as dropping an entry frees its GL objects.
void GpuCache::collect() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rv
