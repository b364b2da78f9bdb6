#pragma once
// What there is to draw: the active and enabled cameras, lights, mesh renderers, particle
// systems and line renderers, plus the frame-wide settings (screen size, ambient light, fog).
// A facility (engine.find<RenderWorld>()); the drawing components add themselves when they
// become active and enabled and leave when they stop being so, so a frame never walks the
// scene to find them. Holds no GL state: headless runs have one too.
#include <algorithm>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/ref.h"

namespace rv {

class Engine;
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class LineRenderer;
class Object;
class RenderCell;
class RenderPortal;

struct RenderSettings {
    glm::vec3 ambientColor{0.42f, 0.42f, 0.46f};
    bool fog = false;
    glm::vec4 fogColor{0.75f, 0.8f, 0.85f, 1.f};
    float fogStart = 20.f, fogEnd = 80.f;

    // Shadows of the main light, in a square around the camera (shadowDistance each way);
    // shadowShade is how much of the light a shadowed face keeps.
    bool shadows = true;
    float shadowDistance = 12.f;
    float shadowShade = 0.42f;
    int shadowMapSize = 1024;

    // The 3D picture is drawn at this fraction of the screen's pixels and scaled up under the
    // UI (0.5 to 1). With autoRenderScale the renderer picks it from the frame times it
    // measures, between renderScaleMin and 1.
    float renderScale = 1.f;
    bool autoRenderScale = false;
    float renderScaleMin = 0.5f;
    float targetFrameMs = 14.f;

    // Light every surface per pixel, not only the materials that ask for it (for comparing:
    // per vertex is what the houses are drawn with).
    bool pixelLighting = false;

    // Skip the rooms the view cannot reach through their openings (visibility.h).
    bool cullRooms = true;

    // The glow on what the look is on (RenderWorld::highlight): colour and strength.
    glm::vec4 highlightColor{1.f, 0.86f, 0.38f, 0.5f};
    // The glow of the beacon (RenderWorld::beacon), seen through walls.
    glm::vec4 beaconColor{1.f, 0.78f, 0.25f, 0.9f};
};

class MemberListBase;

// A member's place in a MemberList. Copies of a component start outside any list, and a
// member that goes away takes itself out.
struct MemberSlot {
    int index = -1;
    MemberListBase* list = nullptr;
    MemberSlot() = default;
    MemberSlot(const MemberSlot&) {}
    // An assigned slot keeps its own list place: nothing is copied, self-assignment is harmless.
    MemberSlot& operator=(const MemberSlot&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~MemberSlot();
};

// An unordered set with O(1) add and remove. Order is the order of adding until something is
// removed (the last member takes the freed place).
class MemberListBase {
public:
    MemberListBase() = default;
    MemberListBase(const MemberListBase&) = delete;
    MemberListBase& operator=(const MemberListBase&) = delete;
    ~MemberListBase() {
        for (MemberSlot* s : slots_) {
            s->index = -1;
            s->list = nullptr;
        }
    }
    void remove(MemberSlot& slot) {
        if (slot.list != this || slot.index < 0) return;
        const auto i = static_cast<size_t>(slot.index);
        items_[i] = items_.back();
        slots_[i] = slots_.back();
        slots_[i]->index = slot.index;
        items_.pop_back();
        slots_.pop_back();
        slot.index = -1;
        slot.list = nullptr;
    }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

protected:
    void addRaw(void* item, MemberSlot& slot) {
        if (slot.list) return;
        slot.index = static_cast<int>(items_.size());
        slot.list = this;
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    std::vector<void*> items_;
    std::vector<MemberSlot*> slots_;
};

inline MemberSlot::~MemberSlot() {
    if (list) list->remove(*this);
}

template <class T>
class MemberList : public MemberListBase {
public:
    void add(T* t, MemberSlot& slot) { addRaw(t, slot); }
    T* operator[](size_t i) const { return static_cast<T*>(items_[i]); }
    // A copy, in order.
    std::vector<T*> items() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (void* p : items_) out.push_back(static_cast<T*>(p));
        return out;
    }
};

class RenderWorld {
public:
    explicit RenderWorld(Engine& engine);
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    static RenderWorld* of(const Engine& engine);
    Engine& engine() const { return engine_; }

    // Drawable size in pixels (what cameras project to and the UI lays out in).
    glm::ivec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::ivec2 s) { screenSize_ = glm::max(s, glm::ivec2(1)); }
    // Where on the screen the cameras draw (x, y, width, height in pixels from the bottom left):
    // the whole screen, or in a portrait window the landscape band across its middle that the
    // UI letterboxes to, so the picture keeps its shape and lines up with the UI over it.
    glm::ivec4 viewRect() const { return viewRectFor(screenSize_); }
    static glm::ivec4 viewRectFor(glm::ivec2 screen);

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    // The camera on an object tagged "MainCamera", else the first enabled camera; null when
    // there is none.
    Camera* mainCamera() const;
    // Enabled cameras in drawing order (depth, then the order they came in), into out.
    void camerasInOrder(std::vector<Camera*>& out) const;
    // The first enabled light, or null (then a default light from above is used).
    Light* mainLight() const;

    MemberList<Camera>& cameras() { return cameras_; }
    MemberList<Light>& lights() { return lights_; }
    MemberList<MeshRenderer>& meshRenderers() { return meshes_; }
    MemberList<ParticleSystem>& particleSystems() { return particles_; }
    MemberList<LineRenderer>& lineRenderers() { return lines_; }
    MemberList<RenderCell>& cells() { return cells_; }
    MemberList<RenderPortal>& portals() { return portals_; }
    const MemberList<RenderCell>& cells() const { return cells_; }
    const MemberList<RenderPortal>& portals() const { return portals_; }

    // The object (with everything under it) drawn highlighted; null for none.
    void setHighlight(Object* o);
    Object* highlight() const;
    // An object (with everything under it) that glows through walls and from rooms out of
    // sight, to show the player where it is; null for none.
    void setBeacon(Object* o);
    Object* beacon() const;
    const MemberList<Camera>& cameras() const { return cameras_; }
    const MemberList<MeshRenderer>& meshRenderers() const { return meshes_; }
    const MemberList<ParticleSystem>& particleSystems() const { return particles_; }
    const MemberList<LineRenderer>& lineRenderers() const { return lines_; }

private:
    // Components that became live before this world existed.
    void adoptExisting();

    Engine& engine_;
    glm::ivec2 screenSize_{1280, 720};
    RenderSettings settings_;
    MemberList<Camera> cameras_;
    MemberList<Light> lights_;
    MemberList<MeshRenderer> meshes_;
    MemberList<ParticleSystem> particles_;
    MemberList<LineRenderer> lines_;
    MemberList<RenderCell> cells_;
    MemberList<RenderPortal> portals_;
    Ref<Object> highlight_;
    Ref<Object> beacon_;
};

}  // namespace rv
