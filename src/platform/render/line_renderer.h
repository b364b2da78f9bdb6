#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_world.h"
#include "platform/scene/component.h"

namespace rv {

// A polyline through points (world space, or the object's local space when useWorldSpace is
// off), drawn as a flat camera-facing ribbon of the given width and colour.
class LineRenderer : public ComponentT<LineRenderer> {
public:
    std::vector<glm::vec3> points;
    float width = 0.05f;
    glm::vec4 color{1.f};
    bool useWorldSpace = true;
    bool loop = false;  // join the last point back to the first

    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int positionCount() const { return static_cast<int>(points.size()); }
    void setPositionCount(int n) { points.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void setPosition(int i, const glm::vec3& p) {
        if (i >= 0 && i < positionCount()) points[static_cast<size_t>(i)] = p;
    }
    void setPositions(std::vector<glm::vec3> ps) { points = std::move(ps); }
    // Point i in world space.
    glm::vec3 worldPoint(int i) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderWorld;
    MemberSlot slot_;
};

}  // namespace rv
