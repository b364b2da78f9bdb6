#pragma once
// The before and after pictures of the rooms: where a visit keeps them (a folder of its own
// beside the store), how one is drawn (off screen, from the room's doorway), and the share
// picture of a pair.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/reveal/house_plan.h"
#include "platform/core/assets.h"

namespace rv {
class Camera;
class Engine;
class Object;
}  // namespace rv

namespace rv::game {

inline constexpr int kRoomPictureWidth = 512;
inline constexpr int kRoomPictureHeight = 288;

// Letters, digits, blanks, "-" and "_" kept; anything else becomes "_" (a room or house name
// never makes a path that leaves the folder).
std::string plainFileName(const std::string& name);
// <data folder>/rooms: every visit's pictures.
std::string roomPicturesRoot(const std::string& dataFolder);
// <data folder>/rooms/<house><visit>.
std::string visitPictureFolder(const std::string& dataFolder, const std::string& houseName, int openedEmail);
std::string roomPicturePath(const std::string& visitFolder, const std::string& roomObjectName, bool after);

// Draws the room as seen from its viewpoint into a new picture, with `hide` (the player and
// what the player holds) and any glow left out. Null when nothing can be drawn.
std::shared_ptr<Texture2D> drawRoomPicture(Engine& engine, Camera& camera, const HousePlan& plan, int room,
                                           Object* hide);

// The two pictures side by side on a light strip, before at the left.
std::shared_ptr<Texture2D> sideBySide(const Texture2D& before, const Texture2D& after);

// The picture in a PNG file, or null when it is missing or unreadable.
std::shared_ptr<Texture2D> loadRoomPicture(const std::string& path);
// Writes a picture's file through a temporary file (the folder is made as needed); false on
// failure.
bool saveRoomPicture(const std::string& path, const std::vector<std::uint8_t>& png);
// Rows of a picture encoded a frame (room pictures are written over a few frames).
inline constexpr int kPictureRowsPerFrame = 72;

}  // namespace rv::game
