// Any bytes as a house file: the loader and every check of how the parts fit refuse what is
// wrong with a message; nothing may crash, abort or throw past them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/house/house_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const rv::house::HouseLoad load = rv::house::parseHouse(text, "fuzz.json");
    // A refused file says why and hands out nothing half read.
    if (!load.ok() && (load.error.empty() || !load.house.rooms.empty())) __builtin_trap();
    return 0;
}
