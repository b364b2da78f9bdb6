#pragma once
// The house template's floor plan (game/reveal/house_plan.h), from the house file.
#include "scenes/house/house_data.h"

namespace rv {
class Object;
}
namespace rv::game {
class HousePlan;
}

namespace rv::scenes {

game::HousePlan& attachHousePlan(Object& houseRoot, const house::HouseData& data);

}  // namespace rv::scenes
