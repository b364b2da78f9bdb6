/*
 * Turns a look slot, surface or picture path into a material, and hands the same material back
 * whenever the same look is asked for again. A slot request picks its colour and texture from the
 * room, the furniture piece, the house's colour scheme or the constants here, and most then go
 * through surface, which picks the original picture or its grey pattern copy. Every new material
 * passes through cached, whose string key decides what is shared, so a key has to name all that
 * its material depends on. Pattern copies have a second map, in front of the engine's resources.
 * Without resources the textures come back null and materials keep their plain colour.
 */
#include "scenes/build/looks.h"

#include <algorithm>
#include <cstdio>

#include <glm/common.hpp>

#include "platform/render/resources.h"
#include "platform/scene/engine.h"

namespace rv::scenes::build {
namespace {

// The pattern copy is darker than white so its bright grains have room; the colour is
// raised by as much, so the surface averages out at the colour asked for.
constexpr float kPatternMean = 0.8f;

// Fixed colours: friendly, clean, a little warm.
constexpr glm::vec4 kExterior = rgb(0xF1E6D6);
constexpr glm::vec4 kWallTop = rgb(0x9C938A);
constexpr glm::vec4 kExteriorTrim = rgb(0xFAF8F4);
constexpr glm::vec4 kWood = rgb(0xB98556);
constexpr glm::vec4 kWoodDark = rgb(0x6E4A33);
constexpr glm::vec4 kLinen = rgb(0xF5F1EA);
constexpr glm::vec4 kPillow = rgb(0xFFFFFF);
constexpr glm::vec4 kMetal = rgb(0x9FA5AD);
constexpr glm::vec4 kChrome = rgb(0xD8DDE3);
constexpr glm::vec4 kBlack = rgb(0x2B2C31);
constexpr glm::vec4 kScreen = rgb(0x1C2636);
constexpr glm::vec4 kPorcelain = rgb(0xF6F8FA);
constexpr glm::vec4 kSteel = rgb(0xBFC6CE);
constexpr glm::vec4 kCounter = rgb(0xD9D2C5);
constexpr glm::vec4 kTerracotta = rgb(0xC9673E);
constexpr glm::vec4 kSoil = rgb(0x4D3626);
constexpr glm::vec4 kLampRim = rgb(0xF4F1EC);
constexpr glm::vec4 kGlow = rgb(0xFFF6DE);
// The alpha of 0.28 needs the Transparent mode that the Glass slot gives its material.
constexpr glm::vec4 kGlass = rgb(0xCFE6F5, 0.28f);
constexpr glm::vec4 kTie = rgb(0xE9B23B);
constexpr glm::vec4 kGrass = rgb(0x8CBF5F);
// The sun never reaches a ceiling; this stands in for the light the room throws up at it.
constexpr float kCeilingGlow = 0.34f;

// The limit falls between 251 and 252 of 255, so 0xFCFCFC still counts as white while the exterior
// trim, 0xFAF8F4, does not. Alpha plays no part.
bool nearlyWhite(glm::vec4 c) { return c.r > 0.985f && c.g > 0.985f && c.b > 0.985f; }
// Moves each channel the fraction k of the way to white and keeps alpha: 0.5 with k = 0.22 becomes
// 0.61.
glm::vec4 lighter(glm::vec4 c, float k) { return {glm::mix(glm::vec3(c), glm::vec3(1.f), k), c.a}; }
// Scales the channels towards black and keeps alpha: 0.5 with k = 0.28 becomes 0.36.
glm::vec4 darker(glm::vec4 c, float k) { return {glm::vec3(c) * (1.f - k), c.a}; }

// A warm accent for cool pieces and a cool one for warm pieces.
glm::vec4 accentFor(glm::vec4 c) { return c.b > c.r ? rgb(0xF2C14E) : rgb(0x6DB7B0); }

// Three decimals are enough to tell neighbouring 8-bit colours apart, as they differ by about
// 0.004. Colours that round to the same text share one material.
std::string colourKey(glm::vec4 c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace

// Names are compared whole, so a new texture needs its own row here; until then it repeats every
// metre.
float textureTile(const std::string& texture) {
    struct Size {
        const char* name;
        float metres;
    };
    static constexpr Size kSizes[] = {
        {"Textures/FloorWood", 1.6f}, {"Textures/FloorTiles", 1.2f}, {"Textures/FloorCarpet", 1.5f},
        {"Textures/WallPaint", 1.5f}, {"Textures/WallPaint2", 1.6f}, {"Textures/Tiles", 1.2f},
        {"Textures/Ceiling", 2.0f},   {"Textures/Wood", 0.7f},       {"Textures/Fabric", 0.6f},
        {"Textures/Plaster", 2.0f},   {"Textures/Grass", 3.0f},      {"Textures/WallDamaged", 1.0f},
        {"Textures/Dust", 0.5f},
    };
    for (const Size& s : kSizes)
        if (texture == s.name) return s.metres;
    return 1.f;
}

// Only a reference to the house is kept, so the house must outlive this object. The resources
// pointer may be null, and texture and pattern both check it.
Looks::Looks(Engine& engine, const house::HouseData& house) : house_(house), resources_(engine.find<Resources>()) {}

std::shared_ptr<Texture2D> Looks::texture(const std::string& path) {
    return resources_ && !path.empty() ? resources_->texture(path) : nullptr;
}

// Made once per game, not once per house: every house asks for the same few.
std::shared_ptr<Texture2D> Looks::pattern(const std::string& path) {
    // A null result is remembered too, so a picture that could not be had is not tried again by
    // this object.
    auto it = patterns_.find(path);
    if (it != patterns_.end()) return it->second;
    auto make = [&]() -> std::shared_ptr<Texture2D> {
        auto src = texture(path);
        // Past this check there is at least one pixel, so the mean below never divides by zero.
        if (!src || src->width <= 0 || src->height <= 0) return nullptr;
        auto out = Texture2D::make(src->name + " (pattern)", src->width, src->height);
        const size_t n = static_cast<size_t>(src->width) * src->height;
        std::vector<float> lum(n);
        // A double, because a float sum loses whole steps once it passes about 16.7 million, which
        // a large picture reaches.
        double sum = 0;
        for (size_t i = 0; i < n; ++i) {
            const std::uint8_t* p = &src->pixels[i * 4];
            // Perceived brightness: the weights add up to 1, so the result stays in 0 to 255.
            lum[i] = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
            sum += lum[i];
        }
        // An all-black picture has a mean of 0; the floor of 1 keeps the division in the next loop
        // finite.
        const float mean = std::max(static_cast<float>(sum / static_cast<double>(n)), 1.f);
        // Furniture wood is seen close up on big flat doors: a softer grain reads as paint on wood.
        const float contrast = path == "Textures/Wood" ? 0.45f : 1.f;
        for (size_t i = 0; i < n; ++i) {
            // Brightness relative to the mean, so the average pixel lands on 0.8 x 255 = 204. With
            // a mean of 120, a pixel of 132 gives k = 1.1 and the value 224; at the wood contrast
            // k is 1.045 and the value 213. At full contrast, pixels more than 1.25 times the mean
            // are clipped to white.
            const float k = 1.f + (lum[i] / mean - 1.f) * contrast;
            const auto v = static_cast<std::uint8_t>(std::clamp(k * kPatternMean * 255.f, 0.f, 255.f));
            std::uint8_t* q = &out->pixels[i * 4];
            q[0] = q[1] = q[2] = v;
            q[3] = src->pixels[i * 4 + 3];
        }
        return out;
    };
    // The suffix keeps the grey copy's key apart from the path of the picture it is made from.
    std::shared_ptr<Texture2D> out = resources_ ? resources_->derived(path + " (pattern)", make) : nullptr;
    patterns_.emplace(path, out);
    return out;
}

// On a hit make is not run and the first material is returned as it stands, so whatever make reads
// that can vary must be in the key. The material is shared: changing it later changes every part
// that uses it.
std::shared_ptr<Material> Looks::cached(const std::string& key,
                                        const std::function<std::shared_ptr<Material>()>& make) {
    auto it = materials_.find(key);
    if (it != materials_.end()) return it->second;
    return materials_.emplace(key, make()).first->second;
}

std::shared_ptr<Material> Looks::surface(const house::Surface& s, float tile, float glow) {
    // Settled before the key is built, so Plaster with tile 0 and Plaster with an explicit 2 m get
    // the same material.
    if (tile <= 0) tile = textureTile(s.texture);
    const std::string key =
        "surface|" + s.texture + "|" + colourKey(s.colour) + "|" + std::to_string(tile) + "|" + std::to_string(glow);
    return cached(key, [&] {
        auto m = Material::make(s.texture.empty() ? "Plain" : s.texture, s.colour);
        m->emission = glm::vec3(s.colour) * glow;
        if (s.texture.empty()) return m;
        // The original picture is used and the near-white colour is left undivided.
        if (nearlyWhite(s.colour)) {
            m->setMainTexture(texture(s.texture));
        } else if (auto p = pattern(s.texture)) {
            // Dividing by the pattern's mean cancels its darkening: a channel of 0.4 becomes 0.5,
            // and 0.5 x 0.8 is 0.4 again. Channels above 0.8 go over 1 here. When there is no
            // pattern this branch is skipped, so the untextured surface still has the colour asked
            // for.
            m->setMainTexture(p);
            m->color = {glm::vec3(s.colour) / kPatternMean, s.colour.a};
        }
        // Repeats per metre, the inverse of the tile: 1.6 m floor wood gets 0.625, so 1.6 m of
        // floor spans one repeat.
        m->textureScale = glm::vec2(1.f / tile);
        return m;
    });
}

std::shared_ptr<Material> Looks::plain(glm::vec4 colour) { return surface({"", colour}); }

// The mode is in the key because one picture may be needed both blended and opaque. White leaves
// the picture's colours as they are.
std::shared_ptr<Material> Looks::decal(const std::string& path, RenderMode mode) {
    return cached("decal|" + path + (mode == RenderMode::Transparent ? "|blend" : "|opaque"), [&] {
        auto m = Material::make(path, glm::vec4(1.f), mode);
        m->setMainTexture(texture(path));
        return m;
    });
}

// A context without a piece falls back to a default Surface, and one without a room to the
// scheme's floor and wall. Cases with a fixed key must not read the context, or the first caller's
// colours would be given to all later ones.
std::shared_ptr<Material> Looks::slot(Slot s, const LookContext& ctx) {
    const house::ColourScheme& scheme = house_.scheme;
    const house::Surface piece = ctx.piece ? *ctx.piece : house::Surface{};
    const glm::vec4 c = piece.colour;
    // Keeps the piece's texture under a changed colour. A white piece darkened by 0.28 is no
    // longer nearly white, so its dark parts use the pattern copy while its Look parts use the
    // original picture.
    auto tinted = [&](glm::vec4 colour) { return surface({piece.texture, colour}); };
    switch (s) {
        case Slot::Floor: return ctx.room ? surface(ctx.room->floorLook) : surface(scheme.floor);
        case Slot::Wall: return ctx.room ? surface(ctx.room->wallLook) : surface(scheme.wall);
        case Slot::Exterior: return surface({"Textures/Plaster", kExterior});
        case Slot::WallTop: return plain(kWallTop);
        case Slot::Trim: return plain(scheme.trim);
        // Untextured, but with the ceiling's glow, so the two stay close in brightness.
        case Slot::Cornice: return surface({"", lighter(scheme.ceiling.colour, 0.3f)}, 0.f, kCeilingGlow);
        case Slot::Ceiling: return surface(scheme.ceiling, 0.f, kCeilingGlow);
        case Slot::Door: return surface(scheme.door);
        case Slot::DoorPanel: return surface({scheme.door.texture, lighter(scheme.door.colour, 0.1f)});
        case Slot::ExteriorTrim: return plain(kExteriorTrim);
        case Slot::Grass: return surface({"Textures/Grass", kGrass});
        case Slot::LampRim: return plain(kLampRim);
        case Slot::Glass:
            return cached("glass", [&] {
                auto m = Material::make("Glass", kGlass, RenderMode::Transparent);
                m->setMainTexture(texture("Textures/Glass"));
                return m;
            });
        case Slot::LampGlow:
        case Slot::Bulb:
            return cached("glow", [&] {
                auto m = Material::make("Lamp", kGlow);
                // Unlit, so the lamp shows its full colour whatever the light around it.
                m->lit = false;
                return m;
            });
        case Slot::Shade:
            // The colour is in the key because both the base colour and the emission come from the
            // piece.
            return cached("shade|" + colourKey(c), [&] {
                auto m = Material::make("Shade", c);
                m->emission = glm::vec3(c) * 0.3f;
                return m;
            });
        case Slot::Screen:
            return cached("screen", [&] {
                auto m = Material::make("Screen", kScreen);
                m->emission = {0.03f, 0.05f, 0.09f};
                return m;
            });
        case Slot::Look: return surface(piece);
        case Slot::LookDark: return tinted(darker(c, 0.28f));
        case Slot::LookLight: return tinted(lighter(c, 0.22f));
        case Slot::Wood: return surface({"Textures/Wood", kWood});
        case Slot::WoodDark: return surface({"Textures/Wood", kWoodDark});
        case Slot::Linen: return surface({"Textures/Fabric", kLinen});
        case Slot::Pillow: return plain(kPillow);
        case Slot::Cushion: return surface({"Textures/Fabric", accentFor(c)});
        case Slot::Metal: return plain(kMetal);
        case Slot::Chrome: return plain(kChrome);
        case Slot::Black: return plain(kBlack);
        case Slot::Porcelain: return plain(kPorcelain);
        case Slot::Steel: return plain(kSteel);
        // Half of Plaster's usual 2 m, which makes the grain twice as fine.
        case Slot::Counter: return surface({"Textures/Plaster", kCounter}, 1.f);
        case Slot::Terracotta: return plain(kTerracotta);
        case Slot::Soil: return plain(kSoil);
        case Slot::LeafDark: return plain(darker(c, 0.25f));
        case Slot::LeafLight: return plain(lighter(c, 0.2f));
        case Slot::BookRed: return plain(rgb(0xD2563F));
        case Slot::BookBlue: return plain(rgb(0x3F7CC9));
        case Slot::BookYellow: return plain(rgb(0xF2C14E));
        case Slot::BookGreen: return plain(rgb(0x5BAA5E));
        case Slot::BookCream: return plain(rgb(0xEFE6D0));
        case Slot::BookPurple: return plain(rgb(0x8E6BB5));
        case Slot::TrashBag:
            return cached("trashbag", [&] {
                auto m = Material::make("TrashBag", glm::vec4(1.f));
                m->setMainTexture(texture("Textures/TrashBag"));
                m->textureScale = {2.f, 1.f};
                return m;
            });
        case Slot::TrashTie: return plain(kTie);
        case Slot::Fence: return surface({"Textures/Wood", rgb(0xF4F0E6)});
        case Slot::Bark: return surface({"Textures/Wood", rgb(0x7A5436)});
        case Slot::Foliage: return plain(rgb(0x5E9E45));
        case Slot::FoliageDark: return plain(rgb(0x3F7F3A));
        // Grass at 0.6 m instead of 3 m, five times finer than on the lawn.
        case Slot::Hedge: return surface({"Textures/Grass", rgb(0x4C8A3E)}, 0.6f);
        case Slot::Path: return surface({"Textures/Plaster", rgb(0xCFC3AE)}, 1.2f);
        case Slot::Neighbour: return surface({"Textures/Plaster", rgb(0xE8D8BE)});
        case Slot::NeighbourAlt: return surface({"Textures/Plaster", rgb(0xBFD5E2)});
        case Slot::NeighbourWarm: return surface({"Textures/Plaster", rgb(0xF0C9A8)});
        case Slot::Roof: return plain(rgb(0xB5523B));
        case Slot::RoofDark: return plain(rgb(0x5F6B7A));
        case Slot::NeighbourWindow:
            return cached("neighbourWindow", [&] {
                auto m = Material::make("NeighbourWindow", rgb(0x9EC4DE));
                m->emission = {0.05f, 0.08f, 0.1f};
                return m;
            });
        case Slot::NeighbourDoor: return plain(rgb(0x6D4A33));
        case Slot::Cloud:
            return cached("cloud", [&] {
                // Clouds are not shaded by the sun's angle: a soft white, a touch brighter below the sun.
                auto m = Material::make("Cloud", {0.97f, 0.98f, 1.f, 1.f});
                m->lit = false;
                return m;
            });
    }
    // Reached only by a value with no case above. The switch has no default, so compilers can warn
    // when a new Slot is left out.
    return plain(glm::vec4(1.f));
}

// Entry i belongs to submesh i, so the order and length of the model's slots must be kept, even
// when two slots resolve to the same material.
std::vector<std::shared_ptr<Material>> Looks::materials(const Model& model, const LookContext& ctx) {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(model.slots.size());
    for (Slot s : model.slots) out.push_back(slot(s, ctx));
    return out;
}

}  // namespace rv::scenes::build
