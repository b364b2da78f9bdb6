#pragma once
// How a surface looks: a colour with alpha, a main texture, named texture slots, an emission
// and whether it is drawn opaque or blended. Materials are shared between renderers; a
// renderer hands out its own copy when it is asked for its material to change (MeshRenderer).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/assets.h"

namespace rv {

enum class RenderMode { Opaque, Transparent };

class Material {
public:
    std::string name;
    glm::vec4 color{1.f};
    RenderMode renderMode = RenderMode::Opaque;
    glm::vec3 emission{0.f};      // added light, for screens and lamps
    glm::vec2 textureScale{1.f};  // tiling of the main texture
    glm::vec2 textureOffset{0.f};
    bool lit = true;        // false: colour and texture as they are (no light)
    bool pixelLit = false;  // light worked out per pixel, for a highlight that shows (tools)

    static std::shared_ptr<Material> make(std::string name, glm::vec4 color = glm::vec4(1.f),
                                          RenderMode mode = RenderMode::Opaque);
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }

    // Slots by name; "_MainTex" is the main texture. Other slots (such as the "_BumpMap"
    // normal map) are kept for the game but do not change the drawing.
    std::shared_ptr<Texture2D> texture(const std::string& slot) const;
    void setTexture(const std::string& slot, std::shared_ptr<Texture2D> t);
    bool hasTexture(const std::string& slot) const { return texture(slot) != nullptr; }

    bool transparent() const { return renderMode == RenderMode::Transparent; }

    // The renderer's record of having made this look ready to draw (its texture uploaded, its
    // shaders' variants compiled) before it is first seen: which drawing context, which texture.
    mutable std::uint32_t preparedIn = 0;
    mutable const Texture2D* preparedTexture = nullptr;

private:
    std::shared_ptr<Texture2D> mainTexture_;
    std::map<std::string, std::shared_ptr<Texture2D>> slots_;
};

}  // namespace rv
