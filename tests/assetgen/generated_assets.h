#pragma once
// Where the build put the generated art and sound, and what must be there.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace assetgen_test {

// The build writes the resources next to the game binary: <dir of renovara>/assets.
inline std::filesystem::path assetsDir() { return std::filesystem::path(RENOVARA_BIN).parent_path() / "assets"; }

// How a picture is checked beyond its size.
enum class Look {
    Icon,      // transparent corners around the drawing
    Opaque,    // no transparent pixel
    Tileable,  // opaque, and its opposite edges meet
    Decal,     // fully clear along the border, something in the middle
    Overlay,   // translucent layer over the whole picture
    Any,
};

struct Picture {
    std::string path;  // resource path, no extension
    int width, height;
    Look look;
};

// Names the picture in test output instead of dumping its bytes.
inline void PrintTo(const Picture& p, std::ostream* os) { *os << p.path; }

std::vector<Picture> expectedPictures();
std::vector<std::string> expectedNineSlices();
std::vector<std::string> expectedEffects();  // Sounds/..., without extension

}  // namespace assetgen_test
