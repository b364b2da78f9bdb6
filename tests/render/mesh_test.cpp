// The built-in shapes wind their front faces outward, and combining parts keeps submeshes,
// indices and mirrored parts right.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/mesh.h"

namespace rv {
namespace {

// Every triangle's winding agrees with its vertex normals: cross(b - a, c - a) points along
// them (the front face seen from outside winds clockwise in our left-handed space).
void expectOutwardWinding(const Mesh& m) {
    int bad = 0, checked = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-7f) continue;  // a pole's sliver
        const glm::vec3 vn = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        ++checked;
        if (glm::dot(n, vn) <= 0) ++bad;
    }
    EXPECT_GT(checked, 0) << m.name;
    EXPECT_EQ(bad, 0) << m.name;
}

TEST(Mesh, BuiltInShapesFaceOutwardWithUnitSize) {
    struct Case {
        std::shared_ptr<Mesh> mesh;
        glm::vec3 size;
    };
    const Case cases[] = {{Mesh::box(), {1, 1, 1}},      {Mesh::plane(), {1, 0, 1}},  {Mesh::quad(), {1, 1, 0}},
                          {Mesh::cylinder(), {1, 1, 1}}, {Mesh::sphere(), {1, 1, 1}}, {Mesh::capsule(), {1, 2, 1}}};
    for (const auto& c : cases) {
        expectOutwardWinding(*c.mesh);
        const Aabb b = c.mesh->bounds();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.size()[k], c.size[k], 1e-3f) << c.mesh->name << " axis " << k;
        EXPECT_NEAR(glm::length(b.center()), 0.f, 1e-4f) << c.mesh->name;
    }
    // The plane faces up and the quad towards a camera looking along +z.
    EXPECT_EQ(Mesh::plane()->normals[0], glm::vec3(0, 1, 0));
    EXPECT_EQ(Mesh::quad()->normals[0], glm::vec3(0, 0, -1));
}

TEST(MeshBuilder, CombinesPartsIntoSubmeshesUnderTransforms) {
    auto box = Mesh::box();
    MeshBuilder b;
    b.add(*box, trs({0, 0.5f, 0}, {}, {2, 0.1f, 1}), 0);          // a table top
    b.add(*box, trs({0.9f, 0, 0.4f}, {}, {0.1f, 1, 0.1f}), 1);    // a leg in another material
    b.add(*box, trs({-0.9f, 0, 0.4f}, {}, {-0.1f, 1, 0.1f}), 1);  // a mirrored leg
    auto table = b.build("Table");
    ASSERT_EQ(table->submeshCount(), 2);
    EXPECT_EQ(table->submesh(0).indexCount, box->indices.size());
    EXPECT_EQ(table->submesh(1).firstIndex, box->indices.size());
    EXPECT_EQ(table->submesh(1).indexCount, 2 * box->indices.size());
    EXPECT_EQ(table->positions.size(), 3 * box->positions.size());
    for (auto i : table->indices) EXPECT_LT(i, table->positions.size());
    expectOutwardWinding(*table);
    const Aabb bb = table->bounds();
    EXPECT_NEAR(bb.max.y, 0.55f, 1e-5f);
    EXPECT_NEAR(bb.min.x, -1.f, 1e-5f);
}

TEST(Aabb, TransformedBoxHoldsTheTurnedCorners) {
    const Aabb unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    const Aabb turned = unit.transformed(trs({1, 0, 0}, {0, 45, 0}, {1, 2, 1}));
    EXPECT_NEAR(turned.size().x, std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(turned.size().y, 2.f, 1e-4f);
    EXPECT_NEAR(turned.center().x, 1.f, 1e-5f);
}

}  // namespace
}  // namespace rv
