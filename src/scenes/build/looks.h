#pragma once
// The materials of one house build, made once and shared by every part that looks the same.
//
// A surface is a colour and an optional texture. White (or nearly) keeps the texture's own
// colours; any other colour takes the texture's pattern only (a grey copy of it), so a white
// kitchen counter made of "Wood" stays white with a grain, and a rust rug of "Fabric" is rust,
// not rust times teal. Texture coordinates are metres and each texture has its own size.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/material.h"
#include "scenes/build/parts.h"
#include "scenes/house/house_data.h"

namespace rv {
class Engine;
class Resources;
}  // namespace rv

namespace rv::scenes::build {

constexpr glm::vec4 rgb(unsigned hex, float alpha = 1.f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f, alpha};
}

// How many metres one repeat of a surface texture covers.
float textureTile(const std::string& texture);

// Whose colours a slot takes: the room being built and the piece of furniture, if any.
struct LookContext {
    const house::Room* room = nullptr;
    const house::Surface* piece = nullptr;
};

class Looks {
public:
    Looks(Engine& engine, const house::HouseData& house);

    // A surface tiled in metres; tile 0 takes the texture's own size. glow adds light of its
    // own, for faces the sun never reaches (a ceiling is lit by the room in truth).
    std::shared_ptr<Material> surface(const house::Surface& s, float tile = 0.f, float glow = 0.f);
    std::shared_ptr<Material> plain(glm::vec4 colour);
    // A picture laid once over its part (texture coordinates 0..1), opaque or blended.
    std::shared_ptr<Material> decal(const std::string& texture, RenderMode mode);
    std::shared_ptr<Material> slot(Slot s, const LookContext& ctx);
    std::vector<std::shared_ptr<Material>> materials(const Model& model, const LookContext& ctx);

    // Null when the game's pictures are not at hand (plain colours are drawn then).
    std::shared_ptr<Texture2D> texture(const std::string& path);

private:
    std::shared_ptr<Material> cached(const std::string& key, const std::function<std::shared_ptr<Material>()>& make);
    std::shared_ptr<Texture2D> pattern(const std::string& path);

    const house::HouseData& house_;
    Resources* resources_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<Texture2D>> patterns_;
};

}  // namespace rv::scenes::build
