#pragma once
// Triangle meshes: positions, normals, uvs and indices, split into submeshes (one material
// each). Front faces wind clockwise seen from outside: cross(b - a, c - a) points out along
// the normal. Built-in shapes are centred on the origin with unit size; MeshBuilder combines
// shapes under transforms into one mesh, so furniture can be modelled from primitives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rv {

struct Aabb {
    glm::vec3 min{0.f}, max{0.f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    // The box around this one after a transform.
    Aabb transformed(const glm::mat4& m) const;
};

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes;  // empty: one submesh over every index
    std::uint64_t version = 1;       // bump after editing, so the GPU copy is refreshed

    int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh submesh(int i) const;
    Aabb bounds() const;
    void changed() { ++version; }

    // Unit shapes: a 1 m cube; a 1 x 1 plane in x/z facing up; a 1 x 1 quad in x/y facing -z
    // (towards a camera looking along +z); a cylinder 1 m high and 1 m across along y; a
    // sphere 1 m across; a capsule 2 m high and 1 m across along y.
    static std::shared_ptr<Mesh> box();
    static std::shared_ptr<Mesh> plane();
    static std::shared_ptr<Mesh> quad();
    static std::shared_ptr<Mesh> cylinder(int segments = 24);
    static std::shared_ptr<Mesh> sphere(int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> capsule(int segments = 24, int rings = 8);
};

// Collects parts into one mesh. Each part lands in a submesh by number, so a chair can be
// wood (submesh 0) with a fabric seat (submesh 1).
class MeshBuilder {
public:
    MeshBuilder& add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.f), int submesh = 0);
    std::shared_ptr<Mesh> build(std::string name = {}) const;

private:
    struct Part {
        std::vector<std::uint32_t> indices;
    };
    std::vector<glm::vec3> positions_, normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<Part> submeshes_;
};

// A transform from position, Euler degrees (as the Transform applies them) and scale.
glm::mat4 trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.f),
              const glm::vec3& scale = glm::vec3(1.f));

}  // namespace rv
