#pragma once
// Which parts of a scene of cells (rooms) joined by portals (door, window and wall openings)
// the camera can see. A mesh renderer belongs to the cell of its nearest ancestor carrying a
// RenderCell, unless a RenderPortal that holds its contents comes first (a door leaf or a
// window is seen from both sides); renderers in no cell are only culled by the view.
//
// From the cell the eye is in, the view passes through every open portal that lies in the view
// volume, and on through the cells behind it. A portal to the outside that is seen lets in
// every cell with a part in view beyond the portal's plane (another wing of the house seen
// through a window), and the outside cells. With the eye in no cell, everything is visible. Conservative: a cell is
// hidden only when no line of sight through the openings can reach it.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ref.h"
#include "platform/render/mesh.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace rv {

class Object;

class RenderCell : public ComponentT<RenderCell> {
public:
    Aabb bounds;  // in the object's space: where the eye counts as inside
    // The outside (a garden, the ground): never holds the eye; seen only through a portal to the
    // outside that is in view, or when the eye is in no cell.
    bool outside = false;

    RenderCell() = default;
    RenderCell(const RenderCell&) = default;

    Aabb worldBounds() const;
    // Set by the last visibility pass that ran.
    bool visible() const { return visible_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderWorld;
    friend class CellVisibility;
    MemberSlot slot_;
    bool visible_ = true;
};

class RenderPortal : public ComponentT<RenderPortal> {
public:
    Ref<RenderCell> from;       // the cell on the inward side
    Ref<RenderCell> to;         // null: the outside
    Aabb bounds;                // the opening, in the object's space
    glm::vec3 inward{0, 0, 1};  // into `from`, in the object's space
    bool holdsContents = true;  // renderers under this object belong to no cell
    // A door: the portal is shut while the blocker's local rotation is within openAngle
    // degrees of blockerRest.
    Ref<Object> blocker;
    glm::quat blockerRest{1, 0, 0, 0};
    float openAngle = 0.5f;

    RenderPortal() = default;
    RenderPortal(const RenderPortal&) = default;

    bool open() const;
    Aabb worldBounds() const;
    glm::vec3 worldInward() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderWorld;
    MemberSlot slot_;
};

// The six planes of a view volume (normals pointing in).
struct ViewVolume {
    glm::vec4 planes[6];
    explicit ViewVolume(const glm::mat4& viewProj);
    bool sphereVisible(const glm::vec3& c, float r) const;
    bool boxVisible(const Aabb& b) const;
};

class CellVisibility {
public:
    // Marks every cell of the world visible or not for an eye at `eye` seeing `volume`.
    // False (and every cell visible) when the eye is in no cell.
    static bool update(const RenderWorld& world, const glm::vec3& eye, const ViewVolume& volume);
    static void showAll(const RenderWorld& world);
    // The cell the eye is in (the first one holding it, never an outside one); null for none.
    static RenderCell* cellAt(const RenderWorld& world, const glm::vec3& eye);
    // The cell a renderer's object belongs to; null for none.
    static RenderCell* cellOf(const Object& o);
};

}  // namespace rv
