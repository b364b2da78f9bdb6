/*
 * Feeds the state behind a picture into one running 64-bit hash. frameSignature() walks the world
 * in a fixed order, from screen and settings through cameras, lights, meshes, portals and lines,
 * and then the UI draw list, with small helpers adding the fields of one settings block, material
 * or UI item. Order counts, because each word is mixed into what the earlier ones left. Objects go
 * in by address as well as by value, so signatures can be compared only within one run of the
 * program.
 */
#include "platform/render/frame_signature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/visibility.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scratch_card.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace rv {
namespace {

// A 64-bit running hash; each word is mixed well enough that one changed float or pointer
// changes the result.
class Hasher {
public:
    // The multiply carries low bits upwards and the shift folds high bits back down. The state
    // gets the same treatment after each word, which is what makes the result depend on the order
    // of the words.
    void word(std::uint64_t w) {
        w *= 0x9e3779b97f4a7c15ull;
        w ^= w >> 31;
        h_ = (h_ ^ w) * 0xbf58476d1ce4e5b9ull;
        h_ ^= h_ >> 29;
    }
    // Takes eight bytes at a time through memcpy, so p needs no alignment. The tail word is added
    // even when nothing is left, with the count of leftover bytes in its top byte: a vec3 of 12
    // bytes gives one full word and then 4 bytes marked with a 4. That keeps a short tail apart
    // from the same tail with zeros after it.
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        while (n >= 8) {
            std::uint64_t w;
            std::memcpy(&w, b, 8);
            word(w);
            b += 8, n -= 8;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, b, n);
        word(tail ^ (static_cast<std::uint64_t>(n) << 56));
    }
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void operator()(T v) {
        // Floats go in by bit pattern, since a cast to an integer would lose the fraction. 0 and
        // -0 therefore differ, which costs no more than a redraw.
        if constexpr (std::is_floating_point_v<T>) {
            bytes(&v, sizeof v);
        } else {
            word(static_cast<std::uint64_t>(v));
        }
    }
    void operator()(const void* p) { word(reinterpret_cast<std::uintptr_t>(p)); }
    void operator()(const std::string& s) { bytes(s.data(), s.size()); }
    template <glm::length_t L>
    void operator()(const glm::vec<L, float>& v) {
        bytes(glm::value_ptr(v), sizeof(float) * L);
    }
    void operator()(const glm::mat4& m) { bytes(glm::value_ptr(m), sizeof m); }
    void operator()(const glm::quat& q) { bytes(glm::value_ptr(q), sizeof q); }
    // The address alone would miss new pixels in the same texture, so the version goes in with it.
    // A null still adds its address, so losing a texture changes the hash.
    void texture(const Texture2D* t) {
        (*this)(static_cast<const void*>(t));
        if (t) word(t->version);
    }
    void sprite(const Sprite* s) {
        (*this)(static_cast<const void*>(s));
        if (!s) return;
        texture(s->texture.get());
        // Each border gets its own 16 bits, so a left border of 1 becomes 1 << 48 and cannot be
        // mistaken for a top border of 1.
        word((static_cast<std::uint64_t>(s->borderLeft) << 48) ^ (static_cast<std::uint64_t>(s->borderBottom) << 32) ^
             (static_cast<std::uint64_t>(s->borderRight) << 16) ^ static_cast<std::uint64_t>(s->borderTop));
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0x243f6a8885a308d3ull;
};

void settings(Hasher& h, const RenderSettings& s) {
    // The comma operator evaluates from left to right, which fixes the order the fields go in;
    // function arguments would not promise that.
    h(s.ambientColor), h(s.fog), h(s.fogColor), h(s.fogStart), h(s.fogEnd);
    h(s.shadows), h(s.shadowDistance), h(s.shadowShade), h(s.shadowMapSize);
    h(s.renderScale), h(s.pixelLighting), h(s.cullRooms), h(s.highlightColor), h(s.beaconColor);
}

void material(Hasher& h, const Material* m) {
    h(static_cast<const void*>(m));
    if (!m) return;
    h(m->color), h(m->renderMode), h(m->emission), h(m->textureScale), h(m->textureOffset), h(m->lit), h(m->pixelLit);
    h.texture(m->mainTexture().get());
}

// Adds where an item is, how it is clipped and then the fields of its own kind. The world corners
// catch any move, turn or scaling, and the rect adds the size before those.
void uiItem(Hasher& h, const UiDrawItem& item) {
    const Graphic& g = *item.graphic;
    h(static_cast<const void*>(&g)), h(static_cast<const void*>(item.canvas)), h(g.kind()), h(g.drawColor());
    h(item.clipped);
    // The clip rect counts only while it is in use, so a leftover one on an unclipped item does
    // not force a redraw.
    if (item.clipped) h(item.clip.min), h(item.clip.size);
    if (item.rect) {
        for (const glm::vec3& c : item.rect->worldCorners()) h(c);
        const Rect r = item.rect->rect();
        h(r.min), h(r.size);
    }
    // The casts below are unchecked: kind() has to match the real class of the graphic.
    switch (g.kind()) {
        case GraphicKind::Image: {
            const auto& i = static_cast<const Image&>(g);
            h.sprite(i.sprite.get());
            h(i.type), h(i.fillMethod), h(i.fillOrigin), h(i.fillClockwise), h(i.fillCenter), h(i.preserveAspect);
            h(i.fillAmount());
            break;
        }
        case GraphicKind::Text: {
            const auto& t = static_cast<const Text&>(g);
            h(t.text), h(t.font), h(t.fontSize), h(t.bold), h(t.lineSpacing), h(t.alignment);
            h(t.wrap), h(t.truncate), h(t.bestFit), h(t.minSize), h(t.maxSize);
            h(t.computedLayout().fontSize);  // the text size setting changes it alone
            break;
        }
        case GraphicKind::ScratchCard: {
            const auto& s = static_cast<const ScratchCard&>(g);
            h.sprite(s.dirt.get());
            // The mask's version stands in for its pixels, so scratching is noticed without
            // hashing the whole mask.
            h(s.mask().version()), h(s.mask().width()), h(s.mask().height());
            break;
        }
    }
}

}  // namespace

FrameSignature frameSignature(const RenderWorld& world, UiSystem* ui) {
    Hasher h;
    FrameSignature out;
    h(world.screenSize().x), h(world.screenSize().y);
    settings(h, world.settings());
    h(static_cast<const void*>(world.highlight()));
    h(static_cast<const void*>(world.beacon()));

    auto& w = const_cast<RenderWorld&>(world);  // the lists are read only
    const auto& cameras = w.cameras();
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Camera& c = *cameras[i];
        h(static_cast<const void*>(&c)), h(c.transform().localToWorld());
        h(c.fieldOfView), h(c.nearClipPlane), h(c.farClipPlane), h(c.depth), h(c.cullingMask), h(c.clearFlags);
        h(c.backgroundColor), h(c.skyTopColor), h(c.skyHorizonColor), h(c.skyGroundColor);
    }
    const auto& lights = w.lights();
    for (size_t i = 0; i < lights.size(); ++i) {
        const Light& l = *lights[i];
        h(static_cast<const void*>(&l)), h(l.transform().localToWorld()), h(l.color), h(l.intensity), h(l.specular);
    }
    const auto& renderers = world.meshRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& r = *renderers[i];
        h(static_cast<const void*>(&r)), h(r.object().layer()), h(r.castShadows);
        // The pose is read from the draw cache, so a move shows in the signature once the cached
        // model matrix has it.
        h(r.drawCache().model);
        h(static_cast<const void*>(r.mesh.get()));
        // The null address is already in the hash, so a renderer that loses its mesh still changes
        // the result.
        if (!r.mesh) continue;
        h(r.mesh->version);
        const int subs = r.mesh->submeshCount();
        for (int s = 0; s < subs; ++s) material(h, r.materialFor(s));
    }
    const auto& portals = world.portals();
    for (size_t i = 0; i < portals.size(); ++i) h(portals[i]->open());
    const auto& lines = world.lineRenderers();
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineRenderer& l = *lines[i];
        h(static_cast<const void*>(&l)), h(l.width), h(l.color), h(l.useWorldSpace), h(l.loop);
        // Points in world space ignore the object's transform, so moving that object leaves the
        // picture and the signature alone.
        if (!l.useWorldSpace) h(l.transform().localToWorld());
        // A vec3 is three packed floats, so the points can be hashed as one block. An empty list
        // is passed over because its data pointer may be null.
        if (!l.points.empty()) h.bytes(l.points.data(), l.points.size() * sizeof(glm::vec3));
        h(l.points.size());
    }
    // Particles are not hashed; they only set the flag. A playing system counts even with no
    // particles yet, and a stopped one counts until its last particle is gone.
    const auto& particles = world.particleSystems();
    for (size_t i = 0; i < particles.size(); ++i)
        if (particles[i]->isPlaying() || !particles[i]->particles().empty()) out.animating = true;

    if (ui) {
        const auto& items = ui->prepareDraw();
        for (const UiDrawItem& item : items) uiItem(h, item);
        h(items.size());
    }
    out.hash = h.value();
    return out;
}

}  // namespace rv
