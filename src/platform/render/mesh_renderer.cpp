/*
 * Keeps a renderer's material slots, its world matrices and its entry in the render world.
 * materials_ and owned_ run in step, one flag per slot, so code that resizes one must resize the
 * other. The shared setters clear the flags; material() and materials() clone a slot whose flag is
 * clear and then set it, while materialFor reads without copying. Matrices are worked out on
 * demand in drawCache, which bounds also uses.
 */
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/visibility.h"
#include "platform/scene/engine.h"

namespace rv {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    // A null material leaves the list empty, and materialFor then returns null.
    if (material) setSharedMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::vector<std::shared_ptr<Material>> ms) : mesh(std::move(m)) {
    setSharedMaterials(std::move(ms));
}

// A copy shares the original's materials, also the ones the original owns, until it asks for
// its own.
MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : ComponentT<MeshRenderer>(o),
      mesh(o.mesh),
      castShadows(o.castShadows),
      materials_(o.materials_),
      owned_(o.materials_.size(), false) {}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}

// Unlike materials(), this fills an empty list: the Default material it adds is already marked as
// owned, so the clone below is skipped.
std::shared_ptr<Material> MeshRenderer::material() {
    if (materials_.empty()) {
        materials_.push_back(Material::make("Default"));
        owned_.push_back(true);
    }
    if (!owned_[0]) {
        materials_[0] = materials_[0] ? materials_[0]->clone() : Material::make("Default");
        owned_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!owned_[i]) {
            materials_[i] = materials_[i] ? materials_[i]->clone() : Material::make("Default");
            owned_[i] = true;
        }
    return materials_;
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> m) {
    setSharedMaterial(std::move(m));
    // Set afterwards, because setSharedMaterial clears the flag. Other holders of m still see
    // later changes to it.
    owned_[0] = true;
}

void MeshRenderer::setMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), true);
}

const Material* MeshRenderer::materialFor(int submesh) const {
    if (materials_.empty()) return nullptr;
    // With two materials, submesh 5 uses index 1 and submesh -1 uses index 0.
    const size_t i = std::min(static_cast<size_t>(std::max(submesh, 0)), materials_.size() - 1);
    return materials_[i].get();
}

const MeshRenderer::DrawCache& MeshRenderer::drawCache() const {
    const std::uint64_t v = transform().worldVersion();
    if (v != cache_.poseVersion) {
        cache_.poseVersion = v;
        cache_.model = transform().localToWorld();
        const glm::mat3 m3(cache_.model);
        // The inverse transpose keeps normals at right angles to their surface when the scale is
        // uneven.
        cache_.normal = glm::inverseTranspose(m3);
        cache_.mirrored = glm::determinant(m3) < 0.f;
        // A new pose may come with a new parent: the cell is looked up again.
        cache_.cell = CellVisibility::cellOf(object());
    }
    return cache_;
}

Aabb MeshRenderer::bounds() const {
    const glm::vec3 p = transform().position();
    // Without a mesh the box has no size and sits at the object's position.
    if (!mesh) return {p, p};
    return mesh->bounds().transformed(drawCache().model);
}

void MeshRenderer::onEnable() {
    if (auto* w = RenderWorld::of(engine())) w->meshRenderers().add(this, slot_);
}

void MeshRenderer::onDisable() {
    if (auto* w = RenderWorld::of(engine())) w->meshRenderers().remove(slot_);
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& b) {
    b.field("alpha", std::function<FieldValue(const MeshRenderer&)>([](const MeshRenderer& r) {
                // Read through materialFor, so asking for alpha does not give the renderer its own
                // copy.
                const Material* m = r.materialFor(0);
                return FieldValue(m ? m->color.a : 1.f);
            }));
}

}  // namespace rv
