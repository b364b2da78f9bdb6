/*
 * Holds the steps the house builders share: describing a wall in world axes, caching models, and
 * creating and drawing objects. Once a wall has its frame, builders can place points on it without
 * caring which way it runs.
 */
#include "scenes/build/build_context.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "scenes/house/house_geometry.h"

namespace rv::scenes::build {

glm::vec3 WallFrame::at(float a, float y, float depth) const {
    // Since a is a world coordinate, the wall's start is subtracted first. With line (2, 0, 5),
    // along +x and inward -z, at(3, 1, 0.1) gives (3, 1, 4.9).
    return line + along * (a - line[axis]) + glm::vec3(0, y, 0) + inward * depth;
}

WallFrame wallFrame(const house::Room& room, house::Side side) {
    const house::WallLine l = house::wallLine(room, side);
    WallFrame f;
    f.side = side;
    f.axis = l.alongX ? 0 : 2;
    f.along = l.alongX ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    const float in = house::inward(side);
    f.inward = l.alongX ? glm::vec3(0, 0, in) : glm::vec3(in, 0, 0);
    f.line = l.alongX ? glm::vec3(l.extent.from, 0, l.at) : glm::vec3(l.at, 0, l.extent.from);
    return f;
}

const Model& BuildContext::model(const std::string& key, const std::function<Model()>& make) {
    auto it = models.find(key);
    if (it != models.end()) return it->second;
    // make runs only for a new key, so the key must name everything the model depends on, sizes
    // included. References returned earlier stay valid, as map entries do not move when others are
    // added.
    return models.emplace(key, make()).first->second;
}

Object& BuildContext::object(const std::string& name, Object& parent, int layer) {
    Object& o = engine.createObject(name, &parent);
    o.setLayer(layer);
    return o;
}

void BuildContext::draw(Object& o, const Model& m, const LookContext& look) {
    o.addComponent<MeshRenderer>(m.mesh, looks.materials(m, look));
}

void BuildContext::hook(const char* what, const std::function<void()>& fn) { engine.guarded(nullptr, what, fn); }

}  // namespace rv::scenes::build
