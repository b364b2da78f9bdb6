#pragma once
// What the parts of one house build share: the engine, the house, the game's hooks, the kit,
// the materials and the meshes made so far (a kind of furniture of one size, a window of one
// size ... is modelled once and shared by every object that shows it).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "scenes/build/house_builder.h"
#include "scenes/build/looks.h"
#include "scenes/build/parts.h"
#include "scenes/house/house_data.h"

namespace rv {
class Object;
}

namespace rv::scenes::build {

// Wall leaves, skirting and frames: sizes in metres.
inline constexpr float kSkirtingHeight = 0.08f;
inline constexpr float kSkirtingDepth = 0.012f;
inline constexpr float kCasingWidth = 0.07f;
inline constexpr float kCasingDepth = 0.015f;
inline constexpr float kThreshold = 0.006f;  // under a door leaf's floor gap
inline constexpr float kJamb = 0.012f;
inline constexpr float kFloorDepth = 0.1f;    // floor slabs, ceilings, and walls reach down this far
inline constexpr float kWindowFrame = 0.05f;  // the window frame's bars

// One wall of a room in world terms.
struct WallFrame {
    house::Side side = house::Side::North;
    glm::vec3 along{1, 0, 0};    // from the wall's start (offset 0) to its end
    glm::vec3 inward{0, 0, -1};  // into the room
    glm::vec3 line{0.f};         // a point on the wall line at the floor
    int axis = 0;                // the world axis `along` runs on (0 = x, 2 = z)

    // The point at world coordinate `a` along the wall, height y, `depth` from the wall line
    // into the room.
    glm::vec3 at(float a, float y, float depth) const;
};
WallFrame wallFrame(const house::Room& room, house::Side side);

struct BuildContext {
    BuildContext(Engine& e, const house::HouseData& h, const HouseBuildHooks& k)
        : engine(e), house(h), hooks(k), looks(e, h) {}

    Engine& engine;
    const house::HouseData& house;
    const HouseBuildHooks& hooks;
    Primitives prims;
    Looks looks;
    std::map<std::string, Model> models;

    const Model& model(const std::string& key, const std::function<Model()>& make);
    Parts parts() const { return Parts(prims); }
    Object& object(const std::string& name, Object& parent, int layer);
    // Draws the model on the object with the materials of its slots.
    void draw(Object& o, const Model& m, const LookContext& look);
    // Runs one of the game's hooks; an error inside is logged and the build goes on.
    void hook(const char* what, const std::function<void()>& fn);
};

void buildRoomShell(BuildContext& ctx, int room, Object& roomObject);
void buildWindows(BuildContext& ctx, int room, Object& roomObject);
void buildDoors(BuildContext& ctx, int room, Object& roomObject);
void buildFurniture(BuildContext& ctx, int room, Object& roomObject);
void buildItems(BuildContext& ctx, int room, Object& roomObject);
// Dust on the furniture tops, shown and hidden with the room's dirt and mould patches (after
// the furniture and the items).
void buildDust(BuildContext& ctx, int room, Object& roomObject);
// The garden round the house, the neighbours and the clouds, under root.
void buildGarden(BuildContext& ctx, Object& root);
// Rooms as visibility cells joined by their openings (the renderer skips rooms out of sight).
void buildRoomCells(BuildContext& ctx, const std::vector<Object*>& rooms);

// The window's frame and glass, in the window's own frame (x along the wall, y up, z into the
// room), centred on the hole.
Model windowModel(const Primitives& prims, float width, float height);

}  // namespace rv::scenes::build
