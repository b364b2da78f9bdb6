// From the JSON text to the house data: fields, types, unknown keys and value forms. The
// checks of how the parts fit together follow in house_check_*.cpp.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "scenes/house/house_check.h"
#include "scenes/house/house_data.h"
#include "scenes/house/house_rules.h"
#include "scenes/house/json_fields.h"

namespace rv::house {
namespace {

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// An empty name passes and stands for no texture; any other must equal an entry of
// kSurfaceTextures exactly, case included. The Fields object is only used to say where the bad
// name was found.
void checkTexture(const std::string& texture, const Fields& f) {
    if (texture.empty() ||
        std::find(std::begin(kSurfaceTextures), std::end(kSurfaceTextures), texture) != std::end(kSurfaceTextures))
        return;
    std::string names;
    for (auto t : kSurfaceTextures) names += (names.empty() ? "" : ", ") + std::string(t);
    f.fail("texture " + quote(texture) + " is not a surface texture (" + names + ")");
}

// The colour is required, the texture optional. finish() runs before the texture check, so a
// misspelt key is refused first instead of passing as a surface without a texture.
Surface readSurface(const Json& value, const std::string& where) {
    Fields f(value, where);
    Surface s;
    s.texture = f.text("texture", "");
    s.colour = f.colour("colour");
    f.finish();
    checkTexture(s.texture, f);
    return s;
}

// fail() does not return, so side holds a value by the time it is dereferenced.
Side readSide(Fields& f) {
    const auto side = sideFrom(f.text("wall"));
    if (!side) f.fail("wall must be \"north\", \"south\", \"east\" or \"west\"");
    return *side;
}

// Takes the keys from the item's own object and leaves finish() to the caller, which may have more
// fields to read.
WallRect readWallRect(Fields& f) {
    WallRect w;
    w.side = readSide(f);
    w.offset = f.nonNegative("offset");
    w.width = f.positive("width");
    w.bottom = f.nonNegative("bottom");
    w.height = f.positive("height");
    return w;
}

// n counts from 1 within the list of this kind, so messages say "door 2" even when doorways or
// windows exist too. Windows must give a sill and a height; doors and doorways have no sill and
// fall back to kDefaultDoorHeight.
Opening readOpening(const Json& value, OpeningKind kind, int n, const std::string& roomWhere) {
    Fields f(value, joinWhere(roomWhere, std::string(openingName(kind)) + " " + std::to_string(n)));
    Opening o;
    o.kind = kind;
    if (kind == OpeningKind::Window) {
        // A dirtyWindow item refers to its window by this name, so a window cannot go without one.
        o.name = f.text("name");
        f.setWhere(f.where() + " (" + quote(o.name) + ")");
    }
    o.place.side = readSide(f);
    o.place.offset = f.nonNegative("offset");
    o.place.width = f.positive("width");
    if (kind == OpeningKind::Window) {
        o.place.bottom = f.nonNegative("sill");
        o.place.height = f.positive("height");
    } else {
        o.place.height = f.positive("height", kDefaultDoorHeight);
    }
    // Only doors take "hinge". On a doorway or window the key stays untaken and finish() refuses
    // it.
    if (kind == OpeningKind::Door) {
        const std::string hinge = f.text("hinge", "start");
        if (hinge != "start" && hinge != "end") f.fail("hinge must be \"start\" or \"end\"");
        o.hinge = hinge == "start" ? Hinge::Start : Hinge::End;
    }
    f.finish();
    return o;
}

// The kind's name with a capital, then its number among pieces of that kind: after two rugs the
// next is "Rug3". Pieces with a name of their own count as well, so inserting one earlier in the
// list renumbers the unnamed ones behind it.
std::string defaultPieceName(FurnitureKind kind, const std::vector<Furniture>& before) {
    std::string name(kindName(kind));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const auto same = std::count_if(before.begin(), before.end(), [&](const Furniture& p) { return p.kind == kind; });
    return name + std::to_string(same + 1);
}

Furniture readFurniture(const Json& value, int n, const std::string& roomWhere, const std::vector<Furniture>& before) {
    Fields f(value, joinWhere(roomWhere, "furniture " + std::to_string(n)));
    Furniture p;
    const std::string kind = f.text("kind");
    const auto k = furnitureKindFrom(kind);
    if (!k) {
        std::string names;
        // Runs from 0 up to Rug, so a kind with a higher value would be missing from the message.
        for (int i = 0; i <= static_cast<int>(FurnitureKind::Rug); ++i)
            names += (names.empty() ? "" : ", ") + std::string(kindName(static_cast<FurnitureKind>(i)));
        f.fail("kind " + quote(kind) + " is not one of " + names);
    }
    p.kind = *k;
    f.setWhere(f.where() + " (" + quote(kind) + ")");
    // The fallback is worked out from p.kind, which therefore has to be set first.
    p.name = f.text("name", defaultPieceName(p.kind, before));
    p.position = f.point("position");
    p.yaw = f.number("yaw", 0.f);
    p.size = f.size3("size");
    p.look.colour = f.colour("colour");
    p.look.texture = f.text("texture", "");
    p.movable = f.flag("movable", false);
    f.finish();
    checkTexture(p.look.texture, f);
    if (p.kind == FurnitureKind::Rug && p.movable) f.fail("a rug lies under other pieces and cannot be movable");
    return p;
}

// The room must already hold its openings, because a dirtyWindow item is matched against them
// here. Each kind takes only its own keys; one that belongs to another kind, such as alwaysOn on a
// trashBag, is left over and refused by finish().
WorkItem readItem(const Json& value, int n, const std::string& roomWhere, const Room& room) {
    Fields f(value, joinWhere(roomWhere, "item " + std::to_string(n)));
    WorkItem it;
    const std::string kind = f.text("kind");
    const auto k = itemKindFrom(kind);
    if (!k) f.fail("kind " + quote(kind) + " is not one of trashBag, dirt, mould, dirtyWindow, damagedWall");
    it.kind = *k;
    it.name = f.text("name");
    f.setWhere(joinWhere(roomWhere, "item " + std::to_string(n) + " (" + quote(it.name) + ")"));
    switch (it.kind) {
        case ItemKind::TrashBag: it.position = f.point("position"); break;
        case ItemKind::Dirt:
        case ItemKind::Mould:
            it.alwaysOn = f.flag("alwaysOn", false);
            // has() does not mark the key as taken; readWallRect does that. An item with "wall"
            // that also gives "position" is refused, since nobody takes the second key.
            if (f.has("wall")) {
                it.onWall = true;
                it.wall = readWallRect(f);
            } else {
                it.position = f.point("position");
                it.size = f.size2("size");
            }
            break;
        case ItemKind::DirtyWindow: {
            it.alwaysOn = f.flag("alwaysOn", false);
            const std::string window = f.text("window");
            // The index counts all openings of the room, not just windows: with two doors and one
            // doorway ahead of it, the first window is 3.
            for (size_t i = 0; i < room.openings.size(); ++i)
                if (room.openings[i].kind == OpeningKind::Window && room.openings[i].name == window)
                    it.window = static_cast<int>(i);
            if (it.window < 0) f.fail("window " + quote(window) + " is not a window of this room");
            break;
        }
        case ItemKind::DamagedWall:
            it.onWall = true;
            it.wall = readWallRect(f);
            break;
    }
    f.finish();
    return it;
}

// One to four digits and an "m": "20m" passes, while "m", "2.5m" and "12345m" do not. The length
// test comes first, so the range up to end() - 1 is never formed on an empty string.
bool isSizeLabel(const std::string& s) {
    return s.size() >= 2 && s.size() <= 5 && s.back() == 'm' &&
           std::all_of(s.begin(), s.end() - 1, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Takes all of the room's own fields and calls finish() before reading any nested part, so an
// unknown key of the room is reported ahead of errors inside its lists.
Room readRoom(const Json& value, int n, const ColourScheme& scheme) {
    Fields f(value, "room " + std::to_string(n));
    Room room;
    room.displayName = f.text("name");
    if (room.displayName.find(',') != std::string::npos) f.fail("name must not hold a comma (the size follows it)");
    // The stored task lists end every room name with "/".
    if (room.displayName.find('/') != std::string::npos)
        f.fail("name must not hold a \"/\" (it ends a room in the saved lists)");
    room.sizeLabel = f.text("size");
    if (!isSizeLabel(room.sizeLabel)) f.fail("size must be the floor area in whole square metres, like \"20m\"");
    f.setWhere("room " + quote(room.objectName()));

    const Json& rect = f.require("rect");
    // The size is tested before any element is looked at, and the test below reads rect[2] and
    // rect[3] only when ok holds.
    bool ok = rect.is_array() && rect.size() == 4 &&
              std::all_of(rect.begin(), rect.end(), [](const Json& v) { return v.is_number(); });
    if (!ok || !(rect[2].get<float>() > 0) || !(rect[3].get<float>() > 0))
        f.fail("rect must be four numbers [x, z, width, depth] with a positive width and depth");
    // Compares as double, so 1000.00000001 is refused although it would round to 1000 as a float.
    // The limit itself is allowed, and corners may be negative.
    const auto within = [](const Json& v, float most) { return std::fabs(v.get<double>()) <= most; };
    if (!within(rect[0], kMaxCoordinate) || !within(rect[1], kMaxCoordinate))
        f.fail("rect: the corner must lie within " + std::to_string(static_cast<int>(kMaxCoordinate)) +
               " m of the origin");
    if (!within(rect[2], kMaxRoomSide) || !within(rect[3], kMaxRoomSide))
        f.fail("rect: a room may be at most " + std::to_string(static_cast<int>(kMaxRoomSide)) + " m wide and deep");
    room.floor = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};

    const Json* floor = f.take("floor");
    const Json* wall = f.take("wall");
    const Json& doors = f.list("doors", kMaxListLength);
    const Json& doorways = f.list("doorways", kMaxListLength);
    const Json& windows = f.list("windows", kMaxListLength);
    const Json& furniture = f.list("furniture", kMaxListLength);
    const Json& items = f.list("items", kMaxItems);
    f.finish();

    // A room's own surface replaces the scheme's as a whole: a floor that gives only a colour gets
    // no texture from the scheme.
    room.floorLook = floor ? readSurface(*floor, joinWhere(f.where(), "floor")) : scheme.floor;
    room.wallLook = wall ? readSurface(*wall, joinWhere(f.where(), "wall")) : scheme.wall;
    // This order fixes the indices in room.openings: doors, then doorways, then windows. Numbering
    // in messages restarts with each list.
    const std::pair<const Json*, OpeningKind> lists[] = {
        {&doors, OpeningKind::Door}, {&doorways, OpeningKind::Doorway}, {&windows, OpeningKind::Window}};
    for (const auto& [list, kind] : lists) {
        int i = 0;
        for (const Json& o : *list) room.openings.push_back(readOpening(o, kind, ++i, f.where()));
    }
    int i = 0;
    // The list being filled is passed as the pieces before this one, which is what numbers the
    // default names.
    for (const Json& p : furniture) room.furniture.push_back(readFurniture(p, ++i, f.where(), room.furniture));
    i = 0;
    // Items come after the openings, as readItem looks up windows in the room.
    for (const Json& it : items) room.items.push_back(readItem(it, ++i, f.where(), room));
    return room;
}

// Nothing here has a fallback apart from a surface's texture, because rooms without a floor or
// wall of their own copy these.
ColourScheme readScheme(const Json& value) {
    Fields f(value, "scheme");
    ColourScheme s;
    s.wall = readSurface(f.require("wall"), "scheme: wall");
    s.floor = readSurface(f.require("floor"), "scheme: floor");
    s.ceiling = readSurface(f.require("ceiling"), "scheme: ceiling");
    s.door = readSurface(f.require("door"), "scheme: door");
    s.trim = f.colour("trim");
    f.finish();
    return s;
}

// The scheme has to be read before the rooms, which copy from it. The start room is only stored as
// text here and is not looked up among the rooms.
HouseData readHouse(const Json& doc) {
    Fields f(doc, "");
    HouseData h;
    h.name = f.text("name");
    h.ceilingHeight = f.positive("ceilingHeight", kDefaultCeiling);
    h.scheme = readScheme(f.require("scheme"));
    {
        Fields s(f.require("spawn"), "spawn");
        h.startRoom = s.text("room");
        h.spawn.position = s.point("position");
        h.spawn.yaw = s.number("yaw");
        s.finish();
    }
    const Json& rooms = f.list("rooms", kMaxRooms);
    f.finish();
    // A missing list reads as an empty one, so this refuses both cases.
    if (rooms.empty()) f.fail("rooms must list at least one room");
    int i = 0;
    for (const Json& r : rooms) h.rooms.push_back(readRoom(r, ++i, h.scheme));
    return h;
}

// How deep [...] and {...} nest, outside strings; counted before parsing so a deep file costs
// nothing. Stops counting past the limit.
int nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    // Ends once deepest is one past kMaxNesting, which is all the caller's comparison needs.
    for (size_t i = 0; i < text.size() && deepest <= kMaxNesting; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // {"a":[1,"]"]} gives 2, as the bracket inside the string is not counted.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The JSON library's message without its "[json.exception....] " prefix.
std::string jsonReason(const std::exception& e) {
    // The text is cut only when it starts with "[json." and has a closing "] "; other messages
    // come back whole.
    const std::string what = e.what();
    const auto close = what.find("] ");
    return what.rfind("[json.", 0) == 0 && close != std::string::npos ? what.substr(close + 2) : what;
}

}  // namespace

// Cheap tests on the raw text come first, then parsing, reading and the checks across parts.
// Exceptions from the last three steps end up as load.error, prefixed with the file name.
HouseLoad parseHouse(std::string_view jsonText, const std::string& fileName) {
    HouseLoad load;
    // loadHouseFile reads at most 1048577 bytes, one over the limit, so a larger file arrives cut
    // short and is refused here before parsing.
    if (jsonText.size() > kMaxFileBytes) {
        load.error =
            fileName + ": is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB; a house file is far smaller";
        return load;
    }
    if (nesting(jsonText) > kMaxNesting) {
        load.error = fileName + ": lists and objects nest deeper than " + std::to_string(kMaxNesting) + " levels";
        return load;
    }
    Json doc;
    try {
        doc = Json::parse(jsonText.begin(), jsonText.end());
    } catch (const Json::exception& e) {
        // Keeps "parse error at line 3, column 5: ..." or "number overflow parsing '1e400'".
        load.error = fileName + ": not valid JSON: " + jsonReason(e);
        return load;
    }
    try {
        load.house = readHouse(doc);
        // Set after readHouse, since the assignment above replaces the whole house.
        load.house.file = fileName;
        checkHouse(load.house);
    } catch (const HouseError& e) {
        // HouseError derives from std::exception, so its handler must stay ahead of the general
        // one to keep this shorter message.
        load.error = fileName + ": " + e.what();
        // When checkHouse throws, the house has already been filled in; a refused file must not
        // leave it behind.
        load.house = {};
    } catch (const std::exception& e) {
        // Anything the checks above did not foresee still ends as a refused file, not an abort.
        load.error = fileName + ": cannot be read as a house: " + jsonReason(e);
        load.house = {};
    }
    return load;
}

}  // namespace rv::house
