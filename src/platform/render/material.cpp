/*
 * Keeps the main texture in a member of its own and the others in a map by slot name, so both
 * accessors test for the main slot first.
 */
#include "platform/render/material.h"

namespace rv {

namespace {
const char* const kMainSlot = "_MainTex";
}

std::shared_ptr<Material> Material::make(std::string name, glm::vec4 color, RenderMode mode) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->renderMode = mode;
    return m;
}

std::shared_ptr<Texture2D> Material::texture(const std::string& slot) const {
    if (slot == kMainSlot) return mainTexture_;
    auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : it->second;
}

void Material::setTexture(const std::string& slot, std::shared_ptr<Texture2D> t) {
    if (slot == kMainSlot) {
        mainTexture_ = std::move(t);
    } else if (!t) {
        // texture() returns null for a missing slot, so erasing reads the same as storing null.
        slots_.erase(slot);
    } else {
        slots_[slot] = std::move(t);
    }
}

}  // namespace rv
