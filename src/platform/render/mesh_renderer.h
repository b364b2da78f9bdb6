#pragma once
// Draws a mesh with one material per submesh (the last material serves any extra submesh).
//
// Materials are shared between renderers (and between the copies of a template) until the game
// asks to change one: material() and materials() first give this renderer copies of its own,
// so fading one dirt patch leaves the others alone. sharedMaterial() changes every user.
#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace rv {

class RenderCell;

class MeshRenderer : public ComponentT<MeshRenderer> {
public:
    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;  // its opaque parts darken what lies behind them from the sun

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<Mesh> m, std::vector<std::shared_ptr<Material>> materials);
    MeshRenderer(const MeshRenderer& o);

    // Shared: changes reach every renderer that uses the same material.
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

    // This renderer's own: copied from the shared ones on first use, then kept.
    std::shared_ptr<Material> material();
    const std::vector<std::shared_ptr<Material>>& materials();
    // Puts m in the first slot as this renderer's own (no copy is made).
    void setMaterial(std::shared_ptr<Material> m);
    void setMaterials(std::vector<std::shared_ptr<Material>> ms);

    // The material for a submesh, as drawn.
    const Material* materialFor(int submesh) const;

    // World-space box around the mesh.
    Aabb bounds() const;

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<MeshRenderer>& b);

    // Drawing's per-renderer cache of the world matrices, refreshed when the pose changes.
    struct DrawCache {
        std::uint64_t poseVersion = 0;
        glm::mat4 model{1.f};
        glm::mat3 normal{1.f};
        bool mirrored = false;
        Ref<RenderCell> cell;  // the visibility cell it is drawn with (see visibility.h)
    };
    const DrawCache& drawCache() const;

private:
    friend class RenderWorld;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // which slots hold this renderer's own copy
    MemberSlot slot_;
    mutable DrawCache cache_;
};

}  // namespace rv
