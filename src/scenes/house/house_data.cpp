// Names of the house file's kinds and the house's small queries.
#include "scenes/house/house_data.h"

#include <array>
#include <utility>

#include "scenes/house/house_rules.h"

namespace rv::house {
namespace {

// Translates between the words of the house files and the enums, and answers small questions about
// a loaded house. Each table serves both directions: lookUp turns a word into a value when a file
// is read, and nameOf turns the value back into the same word for messages. The queries at the end
// scan the rooms afresh on each call, so they keep no state that could go stale when rooms change.
constexpr std::array<std::pair<std::string_view, FurnitureKind>, 23> kFurnitureNames{{
    {"bed", FurnitureKind::Bed},
    {"nightstand", FurnitureKind::Nightstand},
    {"wardrobe", FurnitureKind::Wardrobe},
    {"dresser", FurnitureKind::Dresser},
    {"desk", FurnitureKind::Desk},
    {"chair", FurnitureKind::Chair},
    {"sofa", FurnitureKind::Sofa},
    {"armchair", FurnitureKind::Armchair},
    {"coffeeTable", FurnitureKind::CoffeeTable},
    {"table", FurnitureKind::Table},
    {"tvStand", FurnitureKind::TvStand},
    {"bookcase", FurnitureKind::Bookcase},
    {"shelf", FurnitureKind::Shelf},
    {"cabinet", FurnitureKind::Cabinet},
    {"kitchenCounter", FurnitureKind::KitchenCounter},
    {"stove", FurnitureKind::Stove},
    {"fridge", FurnitureKind::Fridge},
    {"sink", FurnitureKind::Sink},
    {"bathtub", FurnitureKind::Bathtub},
    {"toilet", FurnitureKind::Toilet},
    {"plant", FurnitureKind::Plant},
    {"lamp", FurnitureKind::Lamp},
    {"rug", FurnitureKind::Rug},
}};

// The count in the type must match the list. One too large would leave a pair with an empty name
// and the first enumerator, so an empty word would read as a trash bag; one too small does not
// compile.
constexpr std::array<std::pair<std::string_view, ItemKind>, 5> kItemNames{{
    {"trashBag", ItemKind::TrashBag},
    {"dirt", ItemKind::Dirt},
    {"mould", ItemKind::Mould},
    {"dirtyWindow", ItemKind::DirtyWindow},
    {"damagedWall", ItemKind::DamagedWall},
}};

constexpr std::array<std::pair<std::string_view, Side>, 4> kSideNames{{
    {"north", Side::North},
    {"south", Side::South},
    {"east", Side::East},
    {"west", Side::West},
}};

// Matches exactly, case included, so "trashbag" gives nullopt and the caller must deal with it.
template <typename E, size_t N>
std::optional<E> lookUp(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name) {
    for (const auto& [n, e] : table)
        if (n == name) return e;
    return std::nullopt;
}

// The "?" appears only for a value missing from the table, so a new enumerator needs its entry
// there. The returned views point at string literals and stay valid.
template <typename E, size_t N>
std::string_view nameOf(const std::array<std::pair<std::string_view, E>, N>& table, E e) {
    for (const auto& [n, v] : table)
        if (v == e) return n;
    return "?";
}

}  // namespace

std::optional<Side> sideFrom(std::string_view name) { return lookUp(kSideNames, name); }
std::optional<ItemKind> itemKindFrom(std::string_view name) { return lookUp(kItemNames, name); }
std::optional<FurnitureKind> furnitureKindFrom(std::string_view name) { return lookUp(kFurnitureNames, name); }

std::string_view kindName(ItemKind kind) { return nameOf(kItemNames, kind); }
std::string_view kindName(FurnitureKind kind) { return nameOf(kFurnitureNames, kind); }
std::string_view sideName(Side side) { return nameOf(kSideNames, side); }

std::string_view openingName(OpeningKind kind) {
    // Without a default case, compilers can warn when a new kind is not handled.
    switch (kind) {
        case OpeningKind::Door: return "door";
        case OpeningKind::Doorway: return "doorway";
        case OpeningKind::Window: return "window";
    }
    return "?";
}

// Returns an empty view for a house not in kStartingRooms, which check::start takes as no
// restriction.
std::string_view requiredStartRoom(std::string_view houseName) {
    for (const auto& s : kStartingRooms)
        if (s.house == houseName) return s.room;
    return {};
}

// Several item kinds may share a task kind, so the mapping cannot be turned back.
TaskKind taskKind(ItemKind kind) {
    switch (kind) {
        case ItemKind::TrashBag: return TaskKind::Trash;
        case ItemKind::Dirt:
        case ItemKind::Mould: return TaskKind::Dirt;
        case ItemKind::DirtyWindow: return TaskKind::Window;
        case ItemKind::DamagedWall: return TaskKind::Wall;
    }
    return TaskKind::Trash;
}

// Expects the full object name, such as "Jrs Bedroom,20m"; the display name alone finds nothing.
// Test for -1 before using the result as an index.
int HouseData::findRoom(std::string_view objectName) const {
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].objectName() == objectName) return static_cast<int>(i);
    return -1;
}

int HouseData::itemCount() const {
    int n = 0;
    for (const auto& r : rooms) n += static_cast<int>(r.items.size());
    return n;
}

// Counts by task, not by item kind: one dirt patch, one mould patch and one trash bag give 2 for
// TaskKind::Dirt.
int HouseData::itemCount(TaskKind kind) const {
    int n = 0;
    for (const auto& r : rooms)
        for (const auto& it : r.items)
            if (taskKind(it.kind) == kind) ++n;
    return n;
}

}  // namespace rv::house
