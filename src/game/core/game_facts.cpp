/*
 * Fills in the app's identity and registers it, then ties each layer name to its GameLayers value.
 */
#include "game/core/game_facts.h"

#include "platform/core/app_facts.h"
#include "platform/scene/layers.h"

namespace rv::game {

void registerGameFacts() {
    AppFacts facts;
    facts.productName = "Renovara 3D";
    facts.packageId = "com.renovara.house3d";
    facts.windowTitle = "Renovara 3D";
    facts.folderName = "renovara3d";
    registerAppFacts(facts);
    // The controller's start() builds the look ray's mask from the names kObjects and kBucket, so
    // the names have to be defined before it runs.
    Layers::define(layer_names::kObjects, GameLayers::Objects);
    Layers::define(layer_names::kBucket, GameLayers::Bucket);
    Layers::define(layer_names::kPlayer, GameLayers::Player);
    Layers::define(layer_names::kWalls, GameLayers::Walls);
    Layers::define(layer_names::kFloor, GameLayers::Floor);
    Layers::define(layer_names::kFurniture, GameLayers::Furniture);
}

}  // namespace rv::game
