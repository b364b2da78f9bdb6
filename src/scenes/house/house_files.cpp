// Reading house files from disk.
#include <fstream>
#include <sstream>

#include "scenes/house/house_data.h"

namespace rv::house {

HouseLoad loadHouseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        HouseLoad load;
        load.error = path + ": cannot be read";
        return load;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseHouse(text.str(), path);
}

HouseSetLoad loadAllHouses(const std::string& folder) {
    HouseSetLoad set;
    for (int n = 1; n <= kHouseCount; ++n) {
        const std::string path = folder + "/house" + std::to_string(n) + ".json";
        HouseLoad load = loadHouseFile(path);
        if (!load.ok()) {
            set.error = load.error;
            set.houses.clear();
            return set;
        }
        // The series is told apart by these names: keys, labels and the rate prompt use them.
        const std::string expected = "House " + std::to_string(n);
        if (load.house.name != expected) {
            set.error = path + ": name must be \"" + expected + "\"";
            set.houses.clear();
            return set;
        }
        set.houses.push_back(std::move(load.house));
    }
    return set;
}

std::string defaultHouseFolder() {
#ifdef RENOVARA_SRC_ASSETS
    return std::string(RENOVARA_SRC_ASSETS) + "/houses";
#else
    return "assets/houses";
#endif
}

}  // namespace rv::house
