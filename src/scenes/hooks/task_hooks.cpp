// The task component on each work item of a house template, with the looks a patch or a
// damaged wall can take. The looks are made once per engine and shared by every template.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/tasks/task_objects.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "scenes/build/looks.h"
#include "scenes/hooks/house_hooks.h"

namespace rv::scenes {
namespace {

constexpr int kPatchLooks = 3;  // Textures/Dirt0..2, Textures/Mould0..2

class TaskLooks {
public:
    static TaskLooks& of(Engine& engine) {
        if (auto* looks = engine.find<TaskLooks>()) return *looks;
        TaskLooks& looks = engine.adopt(std::make_unique<TaskLooks>());
        engine.provide<TaskLooks>(&looks);
        return looks;
    }

    // One material per picture, made from the patch's own (so it draws the way the builder
    // meant it: blended, lit); without the pictures a plain smear colour stands in.
    std::vector<std::shared_ptr<Material>> patchLooks(Engine& engine, bool mould, const Material* base) {
        std::vector<std::shared_ptr<Material>> out;
        for (int i = 0; i < kPatchLooks; ++i) {
            const std::string path = std::string(mould ? "Textures/Mould" : "Textures/Dirt") + std::to_string(i);
            auto& m = materials_[path];
            if (!m) {
                m = base ? base->clone() : Material::make(path, glm::vec4(1.f), RenderMode::Transparent);
                m->name = path;
                auto* res = engine.find<Resources>();
                auto tex = res ? res->texture(path) : nullptr;
                m->setMainTexture(tex);
                if (!tex) m->color = mould ? build::rgb(0x1E2B1C, 0.9f) : build::rgb(0x6B4A2E, 0.85f);
            }
            out.push_back(m);
        }
        return out;
    }

    // The damaged plaster as drawn, and two mirrored copies of it: the same cracks never line
    // up on two walls side by side. Empty when there is no picture to start from.
    const std::vector<std::shared_ptr<Texture2D>>& damageLooks(Engine& engine, const Material* base) {
        if (!damage_.empty()) return damage_;
        std::shared_ptr<Texture2D> original = base ? base->mainTexture() : nullptr;
        if (!original)
            if (auto* res = engine.find<Resources>()) original = res->texture("Textures/WallDamaged");
        if (!original || original->width <= 0 || original->height <= 0) return damage_;
        damage_.push_back(original);
        damage_.push_back(mirrored(*original, true, false));
        damage_.push_back(mirrored(*original, true, true));
        return damage_;
    }

private:
    static std::shared_ptr<Texture2D> mirrored(const Texture2D& src, bool acrossX, bool acrossY) {
        auto t = std::make_shared<Texture2D>(src);
        t->name = src.name + (acrossX ? " mirrored" : "") + (acrossY ? " flipped" : "");
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x) {
                const std::uint8_t* from = src.at(acrossX ? src.width - 1 - x : x, acrossY ? src.height - 1 - y : y);
                std::copy(from, from + 4, t->at(x, y));
            }
        t->version = 1;
        return t;
    }

    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::vector<std::shared_ptr<Texture2D>> damage_;
};

const Material* drawnMaterial(const Object& item) {
    auto* r = item.getComponent<MeshRenderer>();
    return r ? r->sharedMaterial().get() : nullptr;
}

}  // namespace

void attachTaskObject(Engine& engine, Object& item, const house::WorkItem& data, const house::Room&) {
    switch (data.kind) {
        case house::ItemKind::TrashBag: item.addComponent<game::trashBagScript>(); break;
        case house::ItemKind::DirtyWindow: item.addComponent<game::windowCleanScript>().AlwaysON = data.alwaysOn; break;
        case house::ItemKind::Dirt:
        case house::ItemKind::Mould: {
            auto& patch = item.addComponent<game::mouldScript>();
            patch.AlwaysON = data.alwaysOn;
            patch.Material =
                TaskLooks::of(engine).patchLooks(engine, data.kind == house::ItemKind::Mould, drawnMaterial(item));
            break;
        }
        case house::ItemKind::DamagedWall:
            item.addComponent<game::plastingScript>().texture =
                TaskLooks::of(engine).damageLooks(engine, drawnMaterial(item));
            break;
    }
}

}  // namespace rv::scenes
