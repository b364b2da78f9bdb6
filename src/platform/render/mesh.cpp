/*
 * Measures triangle meshes and joins several into one. MeshBuilder::add bakes a transform into a
 * part's positions and normals and files its triangles under a submesh number; build then lays
 * those lists end to end in one index buffer and records where each starts. The parts share the
 * builder's vertex arrays, so their indices are shifted as they come in.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/transform.h"

namespace rv {

Aabb Aabb::transformed(const glm::mat4& m) const {
    // The box of the transformed box: centre moves, half sizes add up by absolute matrix.
    const glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.f));
    const glm::vec3 h = size() * 0.5f;
    glm::vec3 e(0.f);
    // glm matrices are indexed column first, so m[j][i] is row i, column j. A box of half size (1,
    // 0.5, 0.5) turned 90 degrees about z gives e = (0.5, 1, 0.5).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * h[j];
    return {c - e, c + e};
}

SubMesh Mesh::submesh(int i) const {
    if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    // Numbers out of range go to the nearest submesh: with two, 5 gives the second and -1 the
    // first.
    return submeshes[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(submeshes.size()) - 1))];
}

Aabb Mesh::bounds() const {
    if (positions.empty()) return {};
    Aabb b{positions[0], positions[0]};
    for (const auto& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const glm::mat4& m, int submesh) {
    if (submesh < 0) submesh = 0;
    // Numbers skipped over become empty submeshes, which build keeps, so material slots still
    // match.
    if (static_cast<int>(submeshes_.size()) <= submesh) submeshes_.resize(static_cast<size_t>(submesh) + 1);
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m));
    // A mirroring transform turns the winding inside out; swap two corners to keep it.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.f;
    // A part's indices count from its own first vertex; after a 24-vertex box, index 0 of the next
    // part becomes 24.
    const auto base = static_cast<std::uint32_t>(positions_.size());
    for (size_t i = 0; i < part.positions.size(); ++i) {
        positions_.push_back(glm::vec3(m * glm::vec4(part.positions[i], 1.f)));
        const glm::vec3 n = i < part.normals.size() ? part.normals[i] : glm::vec3(0, 1, 0);
        normals_.push_back(glm::normalize(normalMatrix * n));
        uvs_.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0.f));
    }
    auto& out = submeshes_[static_cast<size_t>(submesh)].indices;
    for (int s = 0; s < part.submeshCount(); ++s) {
        const SubMesh sm = part.submesh(s);
        for (std::uint32_t k = 0; k + 2 < sm.indexCount; k += 3) {
            const std::uint32_t a = part.indices[sm.firstIndex + k], b = part.indices[sm.firstIndex + k + 1],
                                c = part.indices[sm.firstIndex + k + 2];
            out.push_back(base + a);
            out.push_back(base + (mirrored ? c : b));
            out.push_back(base + (mirrored ? b : c));
        }
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->positions = positions_;
    mesh->normals = normals_;
    mesh->uvs = uvs_;
    for (const auto& p : submeshes_) {
        mesh->submeshes.push_back(
            {static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(p.indices.size())});
        mesh->indices.insert(mesh->indices.end(), p.indices.begin(), p.indices.end());
    }
    return mesh;
}

glm::mat4 trs(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(math::fromEuler(eulerDegrees));
    // A point is scaled first, then rotated, then moved.
    return glm::scale(m, scale);
}

}  // namespace rv
