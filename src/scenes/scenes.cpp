/*
 * Loads the house data once, then registers the two scene builders. Loading comes before both
 * registrations, so a failed load returns false with no scene registered.
 */
#include "scenes/scenes.h"

#include <memory>

#include "game/core/game_facts.h"
#include "platform/scene/engine.h"
#include "scenes/house/house_data.h"
#include "scenes/play_scene.h"

namespace rv::scenes {

bool registerScenes(Engine& engine, std::string* error) {
    game::registerGameFacts();  // the scenes use the game's layer names
    house::HouseSetLoad houses = house::loadAllHouses(house::defaultHouseFolder());
    if (!houses.ok()) {
        if (error) *error = houses.error;
        return false;
    }
    // Shared ownership lets the play scene's builder keep the data after this function returns.
    auto data = std::make_shared<std::vector<house::HouseData>>(std::move(houses.houses));
    engine.registerScene("Start", [](Engine& e) { buildStartScene(e); });
    engine.registerScene("SampleScene", [data](Engine& e) { buildPlayScene(e, *data); });
    return true;
}

}  // namespace rv::scenes
