// Reading house files from disk.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/asset_roots.h"
#include "scenes/house/house_data.h"
#include "scenes/house/house_rules.h"

namespace rv::house {

HouseLoad loadHouseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        HouseLoad load;
        load.error = path + ": cannot be read";
        return load;
    }
    // One byte past the limit is enough for the parser to refuse the size.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        HouseLoad load;
        load.error = path + ": cannot be read";
        return load;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    return parseHouse(text, path);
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
            set.error = path + ": name must be \"";
            set.error += expected + "\"";
            set.houses.clear();
            return set;
        }
        set.houses.push_back(std::move(load.house));
    }
    return set;
}

std::string defaultHouseFolder() {
    const auto roots = assetRoots();
    for (const auto& root : roots) {
        std::error_code ec;
        if (std::filesystem::is_directory(root / "houses", ec)) return (root / "houses").string();
    }
    // Nowhere: the load names the folder it looked for.
    return roots.empty() ? std::string("assets/houses") : (roots.front() / "houses").string();
}

}  // namespace rv::house
