#pragma once
// The checks of how a house's parts fit together, run once the file has been read. Each one
// throws HouseError naming the first thing that is wrong.
#include <string>

#include "scenes/house/house_data.h"

namespace rv::house {

// Every check below, in this order; fills in which rooms the doors join.
void checkHouse(HouseData& house);

namespace check {

void rooms(const HouseData& house);      // sizes, size labels, names, no overlaps
void openings(HouseData& house);         // in their walls, apart, doors join two rooms
void furniture(const HouseData& house);  // in the room, apart, out of passages and windows
void items(const HouseData& house);      // names, in the room, on free floor or wall
void counts(const HouseData& house);     // how many of each kind
void start(const HouseData& house);      // the starting room and the spawn point
void reachable(const HouseData& house);  // every room is joined to the starting room
void walkable(const HouseData& house);   // the player can walk into every room and up to every item

// How messages name things: room "Kitchen,12m", door 2, window 1 ("North"),
// furniture 3 ("fridge"), item 2 ("Mould1").
std::string roomWhere(const Room& room);
std::string openingWhere(const Room& room, int opening);
std::string furnitureWhere(const Room& room, int piece);
std::string itemWhere(const Room& room, int item);
// A length for messages: "2.35".
std::string num(float value);

}  // namespace check
}  // namespace rv::house
