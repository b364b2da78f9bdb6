/*
 * Builds the paths of a visit's room pictures, renders a room off screen, joins two pictures for
 * sharing, and loads and saves the files. The path functions build on one another, from the root
 * to the visit's folder to the room's file, with house and room names cleaned on the way. Drawing
 * borrows the caller's camera, which keeps the settings it is given here, and briefly changes the
 * scene: glow, beacon and hidden renderers are put back before the function returns.
 */
#include "game/reveal/room_pictures.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/services/files.h"

namespace rv::game {

namespace {

constexpr float kFieldOfView = 66.f;
constexpr int kGap = 16;

// Switches the renderers under an object off for the picture and back on after it.
class LeftOut {
public:
    // Only renderers that are enabled at this moment are switched off and remembered, so the
    // destructor does not turn on one that was already off.
    explicit LeftOut(Object* root) {
        if (!root) return;
        for (auto* r : root->getComponentsInChildren<MeshRenderer>())
            if (r->enabled()) {
                r->setEnabled(false);
                off_.push_back(r);
            }
        for (auto* p : root->getComponentsInChildren<ParticleSystem>())
            if (p->enabled()) {
                p->setEnabled(false);
                off_.push_back(p);
            }
    }
    ~LeftOut() {
        for (Component* c : off_) c->setEnabled(true);
    }
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;

private:
    // Plain pointers, not owned: the components must outlive this object, which is why it is kept
    // to the span of one draw.
    std::vector<Component*> off_;
};

}  // namespace

std::string plainFileName(const std::string& name) {
    std::string out;
    for (char ch : name) {
        // The room "Jrs Bedroom,20m" becomes "Jrs Bedroom_20m". Dots and slashes are replaced too,
        // so callers add the extension afterwards.
        const bool keep = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                          ch == ' ' || ch == '-' || ch == '_';
        out += keep ? ch : '_';
    }
    // An empty name still gives a usable path part.
    return out.empty() ? "_" : out;
}

std::string roomPicturesRoot(const std::string& dataFolder) { return dataFolder + "/rooms"; }

std::string visitPictureFolder(const std::string& dataFolder, const std::string& houseName, int openedEmail) {
    // The number is joined to the name before cleaning: house "Villa" with email 3 gives
    // "rooms/Villa3" under the data folder.
    return roomPicturesRoot(dataFolder) + "/" + plainFileName(houseName + std::to_string(openedEmail));
}

std::string roomPicturePath(const std::string& visitFolder, const std::string& roomObjectName, bool after) {
    return visitFolder + "/" + plainFileName(roomObjectName) + (after ? "-after.png" : "-before.png");
}

std::shared_ptr<Texture2D> drawRoomPicture(Engine& engine, Camera& camera, const HousePlan& plan, int room,
                                           Object* hide) {
    auto* render = engine.find<RenderSystem>();
    if (!render || room < 0 || static_cast<size_t>(room) >= plan.rooms.size()) return nullptr;
    const RoomViewpoint v = roomViewpoint(plan, room);
    camera.transform().setPosition(v.eye);
    camera.transform().setEulerAngles({v.pitch, v.yaw, 0.f});
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = 0.05f;
    // The same sky as the player's view.
    if (const Camera* main = Camera::main(engine)) {
        camera.clearFlags = main->clearFlags;
        camera.backgroundColor = main->backgroundColor;
        camera.skyTopColor = main->skyTopColor;
        camera.skyHorizonColor = main->skyHorizonColor;
        camera.skyGroundColor = main->skyGroundColor;
        camera.farClipPlane = main->farClipPlane;
    }
    RenderWorld& world = render->world();
    // The world has one highlight and one beacon. Both are noted here and put back after the draw
    // whether or not it worked, so the player's view loses nothing.
    Object* glow = world.highlight();
    Object* beacon = world.beacon();
    world.setHighlight(nullptr);
    world.setBeacon(nullptr);
    auto picture = Texture2D::make("RoomPicture", kRoomPictureWidth, kRoomPictureHeight, 0x000000ff);
    picture->repeat = false;
    bool ok = false;
    {
        // The inner block ends the hiding as soon as the view is drawn, so the player's renderers
        // are on again before the function goes on.
        LeftOut leftOut(hide);
        ok = render->drawView(camera, *picture);
    }
    world.setHighlight(glow);
    world.setBeacon(beacon);
    return ok ? picture : nullptr;
}

std::shared_ptr<Texture2D> sideBySide(const Texture2D& before, const Texture2D& after) {
    // One gap above and below, and three across: left, middle and right. Two 512 by 288 pictures
    // give a strip of 1072 by 320, with the second starting at x 544.
    const int h = std::max(before.height, after.height) + 2 * kGap;
    const int w = before.width + after.width + 3 * kGap;
    auto out = Texture2D::make("BeforeAfter", w, h, 0xfbf6eeff);
    auto blit = [&](const Texture2D& from, int x0) {
        // The shorter picture is centred in the height of the taller one.
        const int y0 = (h - from.height) / 2;
        for (int y = 0; y < from.height; ++y)
            std::copy_n(from.at(0, y), static_cast<size_t>(from.width) * 4, out->at(x0, y0 + y));
    };
    blit(before, kGap);
    blit(after, before.width + 2 * kGap);
    out->apply();
    return out;
}

std::shared_ptr<Texture2D> loadRoomPicture(const std::string& path) {
    std::error_code ec;
    // With the error code a bad path does not throw; it counts as a missing picture.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto t = loadImageFile(path, "RoomPicture");
    if (t && (t->width <= 0 || t->height <= 0)) return nullptr;
    if (t) t->repeat = false;
    return t;
}

bool saveRoomPicture(const std::string& path, const std::vector<std::uint8_t>& png) {
    if (png.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder is already there.
    if (ec) return false;
    return Files().writeBytes(path, png);
}

}  // namespace rv::game
