#pragma once
// PNG (and the other formats stb_image reads) to and from Texture2D. Pixels are flipped on the
// way in and out so row 0 of a Texture2D is the bottom row of the picture, as on screen.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/assets.h"

namespace rv {

// Null when the bytes are not a picture stb_image can read.
std::shared_ptr<Texture2D> decodeImage(std::span<const std::uint8_t> bytes, std::string name = {});
std::shared_ptr<Texture2D> loadImageFile(const std::string& path, std::string name = {});
// The unpacked form the art generator writes beside big pictures (".rgba": "RVRGBA1", a zero,
// width and height as 32-bit little-endian, then RGBA8 rows from the bottom up); null when the
// file is missing, of another kind or cut short.
std::shared_ptr<Texture2D> loadRawImageFile(const std::string& path, std::string name = {});

// The PNG file bytes of a texture (empty for an empty texture).
std::vector<std::uint8_t> encodePng(const Texture2D& texture);
// Writes through a temporary file and a rename, so a reader never sees half a picture.
bool writePngFile(const std::string& path, const Texture2D& texture);

}  // namespace rv
