#pragma once
// The play scene "SampleScene".
#include <vector>

#include "scenes/house/house_data.h"

namespace rv {
class Engine;
}

namespace rv::scenes {

void buildPlayScene(Engine& engine, const std::vector<house::HouseData>& houses);

}  // namespace rv::scenes
