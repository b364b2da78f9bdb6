#include "game/ads/promo_games.h"

namespace rv::game {

// The names match the pictures the asset generator draws.
const std::array<PromoGame, kPromoGameCount> kPromoGames = {{
    {"com.renovara.carwash", "Car Wash"},       {"com.renovara.starjump", "Star Jump"},
    {"com.renovara.lovematch", "Love Match"},   {"com.renovara.goalkick", "Goal Kick"},
    {"com.renovara.fishtank", "Fish Tank"},     {"com.renovara.cakeshop", "Cake Shop"},
    {"com.renovara.rocketrun", "Rocket Run"},   {"com.renovara.dreamhouse", "Dream House"},
    {"com.renovara.treetown", "Tree Town"},     {"com.renovara.kingrush", "King Rush"},
    {"com.renovara.beattap", "Beat Tap"},       {"com.renovara.moonhop", "Moon Hop"},
    {"com.renovara.sunnyfarm", "Sunny Farm"},   {"com.renovara.flowershop", "Flower Shop"},
    {"com.renovara.gemcrush", "Gem Crush"},     {"com.renovara.coffeecafe", "Coffee Cafe"},
    {"com.renovara.petsalon", "Pet Salon"},     {"com.renovara.watersort", "Water Sort"},
    {"com.renovara.stormchase", "Storm Chase"}, {"com.renovara.heroshield", "Hero Shield"},
    {"com.renovara.keyescape", "Key Escape"},   {"com.renovara.spacetrip", "Space Trip"},
    {"com.renovara.bellring", "Bell Ring"},     {"com.renovara.balloonpop", "Balloon Pop"},
    {"com.renovara.catcafe", "Cat Cafe"},       {"com.renovara.leaffall", "Leaf Fall"},
    {"com.renovara.applepick", "Apple Pick"},   {"com.renovara.diceroll", "Dice Roll"},
    {"com.renovara.driftking", "Drift King"},   {"com.renovara.luckystar", "Lucky Star"},
    {"com.renovara.sweetlove", "Sweet Love"},   {"com.renovara.ballblast", "Ball Blast"},
    {"com.renovara.oceanlife", "Ocean Life"},   {"com.renovara.bakeoff", "Bake Off"},
    {"com.renovara.galaxyrun", "Galaxy Run"},   {"com.renovara.homemakeover", "Home Makeover"},
    {"com.renovara.forestcamp", "Forest Camp"}, {"com.renovara.royalquest", "Royal Quest"},
}};

}  // namespace rv::game
