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
    Layers::define("Objects", GameLayers::Objects);
    Layers::define("Bucket", GameLayers::Bucket);
    Layers::define("Player", GameLayers::Player);
    Layers::define("Walls", GameLayers::Walls);
    Layers::define("Floor", GameLayers::Floor);
    Layers::define("Furniture", GameLayers::Furniture);
}

}  // namespace rv::game
